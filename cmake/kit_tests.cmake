# Test registration. Natively each GoogleTest case becomes a CTest test of its
# own. A cross build cannot list the cases at build time, so there each test
# binary is one CTest test, run through CMAKE_CROSSCOMPILING_EMULATOR; under
# wine those tests share one wine server, started before them and ended after.

if(BUILD_TESTING AND DEFINED KIT_WINEPREFIX)
  add_test(NAME wine_start COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.sh start)
  add_test(NAME wine_stop COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.sh stop)
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${KIT_WINE_ENV}")
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${KIT_WINE_ENV}")
endif()

# Every report line a test makes (a program run, or a unit that formats a
# report) is kept in one log (KIT_REPORT_LOG), emptied first; the tests that
# read it check each line against the message catalogue and the documents.
set(KIT_REPORT_LOG ${CMAKE_BINARY_DIR}/reports-printed.txt)
if(BUILD_TESTING)
  add_test(NAME reports_log_reset COMMAND ${CMAKE_COMMAND} -E rm -f ${KIT_REPORT_LOG})
  set_tests_properties(reports_log_reset PROPERTIES FIXTURES_SETUP reports_log_fresh)
endif()

# Makes the tests `names` keep their report lines in the log.
function(kit_keep_reports)
  foreach(name IN LISTS ARGN)
    set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED reports_log_fresh)
    set_property(TEST ${name} APPEND PROPERTY FIXTURES_SETUP reports_printed)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "KIT_REPORT_LOG=${KIT_REPORT_LOG}")
  endforeach()
endfunction()

# A test that runs COMMAND... with the Windows programs under the build's
# wine server. A test that exits 77 is skipped.
function(kit_add_wine_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine SKIP_RETURN_CODE 77 ENVIRONMENT "${KIT_WINE_ENV}")
endfunction()

# Registers the GoogleTest binary `target`; its report lines are kept.
function(kit_add_gtest target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    if(DEFINED KIT_WINEPREFIX)
      set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
    kit_keep_reports(${target})
  else()
    gtest_discover_tests(${target} PROPERTIES ENVIRONMENT "KIT_REPORT_LOG=${KIT_REPORT_LOG}"
                         FIXTURES_REQUIRED reports_log_fresh FIXTURES_SETUP reports_printed)
  endif()
endfunction()
