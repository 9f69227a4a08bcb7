# Read by cpack (CPACK_PROJECT_CONFIG_FILE) before it builds a package.
# For a .deb, asks dpkg-shlibdeps which Debian packages the two executables
# need and adds them to the package's Depends. CPack's own scan would run
# `file` over every installed file, some 1,200 template files, to find the
# same two executables.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(TOLVANE_SHLIBDEPS dpkg-shlibdeps)
if(NOT TOLVANE_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev): the package's dependencies cannot be computed")
endif()

# dpkg-shlibdeps wants to run beside a debian/control, even an empty one.
set(shlibdeps_dir ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
file(REMOVE_RECURSE ${shlibdeps_dir})
file(MAKE_DIRECTORY ${shlibdeps_dir}/debian)
file(WRITE ${shlibdeps_dir}/debian/control "")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${TOLVANE_SHLIBDEPS} -O ${CPACK_TOLVANE_EXECUTABLES}
  WORKING_DIRECTORY ${shlibdeps_dir}
  OUTPUT_VARIABLE shlibdeps_output
  ERROR_VARIABLE shlibdeps_error
  RESULT_VARIABLE shlibdeps_result
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${shlibdeps_dir})
if(NOT shlibdeps_result EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${CPACK_TOLVANE_EXECUTABLES}:\n${shlibdeps_error}")
endif()

string(REGEX REPLACE "^.*Depends=" "" shlibdeps_output "${shlibdeps_output}")
if(shlibdeps_output)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${shlibdeps_output}")
endif()
message(STATUS "Package depends on: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
