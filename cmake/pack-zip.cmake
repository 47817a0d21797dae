# Packs the Windows release: installs the build into a fresh folder and zips
# it, with a SHA-256 file beside the ZIP. Two builds of one commit give the
# same bytes, wherever they are built: the entries go in sorted order, each
# with the commit's time (SOURCE_DATE_EPOCH where the source is no git
# checkout) and fixed permissions, and the programs are stripped. Needs zip.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DZIP_NAME=... [-DOUTPUT_DIR=...] -P pack-zip.cmake
#
# OUTPUT_DIR, BUILD_DIR by default, receives ZIP_NAME.zip and ZIP_NAME.zip.sha256.
cmake_minimum_required(VERSION 3.25)
foreach(required BUILD_DIR SOURCE_DIR ZIP_NAME)
  if(NOT ${required})
    message(FATAL_ERROR "pack-zip: ${required} is not set")
  endif()
endforeach()
if(NOT OUTPUT_DIR)
  set(OUTPUT_DIR ${BUILD_DIR})
endif()

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR epoch STREQUAL "")
    message(FATAL_ERROR "pack-zip: ${SOURCE_DIR} is no git checkout; set SOURCE_DATE_EPOCH to "
                        "the time the files should carry")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

set(stage ${OUTPUT_DIR}/${ZIP_NAME}.stage)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/${ZIP_NAME} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The files, and the folders that hold none (a folder named in the archive
# would bring its files along in the order the disk lists them).
file(GLOB_RECURSE entries RELATIVE ${stage} LIST_DIRECTORIES true ${stage}/*)
set(packed)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${stage}/${entry})
    file(GLOB inside ${stage}/${entry}/*)
    if(inside)
      continue()
    endif()
    file(CHMOD ${stage}/${entry} DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  elseif(entry MATCHES "\\.exe$")
    file(CHMOD ${stage}/${entry} FILE_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${stage}/${entry} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  list(APPEND packed ${entry})
endforeach()
list(SORT packed)

find_program(ZIP zip)
if(NOT ZIP)
  message(FATAL_ERROR "pack-zip: needs zip (apt-get install zip)")
endif()
execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${packed}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE ";" "\n" list "${packed}")
file(WRITE ${stage}.list "${list}\n")
set(zip ${OUTPUT_DIR}/${ZIP_NAME}.zip)
file(REMOVE ${zip})
# -X leaves out the extra fields that hold the disk's access and change
# times and the builder's user. The ZIP's own times are local times: packed
# in UTC, they do not depend on the builder's time zone.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -q ${zip} -@
                INPUT_FILE ${stage}.list WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${stage}.list)
file(REMOVE_RECURSE ${stage})
file(SHA256 ${zip} hash)
file(WRITE ${zip}.sha256 "${hash}  ${ZIP_NAME}.zip\n")
message(STATUS "${zip}: SHA-256 ${hash}")
