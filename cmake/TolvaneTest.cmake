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
