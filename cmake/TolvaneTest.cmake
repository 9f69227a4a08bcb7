# tolvane_add_test(<name> SOURCES <files...> LIBRARIES <targets...> LABELS <labels...> [ENVIRONMENT <VAR=value...>])
# Builds one test executable and registers it with CTest under the same name.
# Labels are required, so that `ctest -L unit` and the like select every test
# of a kind: unit (no display), window (offscreen Qt), e2e (X display),
# library, install.
function(tolvane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_LABELS)
    message(FATAL_ERROR "tolvane_add_test(${name}): give the test LABELS (unit, window, e2e, library, install)")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  if(ARG_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
endfunction()

# tolvane_test_locale(<locale>): every test of the calling directory, once all
# are added, runs with LC_ALL=<locale> unless its own ENVIRONMENT sets LC_ALL,
# so that it passes whatever locale the caller has, the POSIX one included.
function(tolvane_test_locale locale)
  # A deferred call reads its arguments when it runs: pass the value itself.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _tolvane_apply_test_locale [[${locale}]])")
endfunction()
function(_tolvane_apply_test_locale locale)
  get_directory_property(tests TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT environment)
    if(NOT environment MATCHES "(^|;)LC_ALL=")
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT LC_ALL=${locale})
    endif()
  endforeach()
endfunction()
