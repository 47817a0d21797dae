# What a release asks of the programs' own targets, beyond the warnings:
# options that keep the build's folders and times out of what is built
# (kit_reproducible), the static linking of the tarballs' programs
# (kit_static), and on Windows the resources Explorer shows (the version,
# the manifest, the copyright). Each is linked privately, to the targets
# that make up the programs only. Included before the programs' folders,
# which use it.

# The source and build paths, and on Windows the link time that the linker
# would stamp into each .exe, never reach a program.
add_library(kit_reproducible INTERFACE)
target_compile_options(kit_reproducible INTERFACE
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
  -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(WIN32)
  target_link_options(kit_reproducible INTERFACE -Wl,--no-insert-timestamp)
endif()

# The tarballs' programs run on any Linux of their architecture, even one
# with no C library installed; -static-pie keeps address randomisation.
option(KIT_STATIC "Link the programs statically, as position-independent executables" OFF)
add_library(kit_static INTERFACE)
if(KIT_STATIC)
  target_link_options(kit_static INTERFACE -static-pie)
endif()

# The copyright holder, as the licence names it: the one place it is written.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE KIT_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)

# Gives the program `target` its manifest (long paths, the Windows versions
# it supports) and a version resource (Properties, Details on Windows) with
# the project's version, `description` and copyright. Elsewhere it does
# nothing.
function(kit_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(KIT_PROGRAM ${target})
  set(KIT_DESCRIPTION "${description}")
  set(KIT_MANIFEST ${PROJECT_SOURCE_DIR}/release/windows/program.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/release/windows/version.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS
               ${KIT_MANIFEST})
endfunction()
