# Warning flags as a target rather than global options, so they reach the
# project's own code only, never a find_package()'d or imported target.
add_library(tolvane_warnings INTERFACE)
target_compile_options(tolvane_warnings INTERFACE -Wall -Wextra)

# Links tolvane_warnings into every target built in <directory> and below.
# Called once, at the end of the top-level CMakeLists.txt, so a target added
# in any folder gets the warnings without a line of its own.
function(tolvane_link_warnings directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE tolvane_warnings)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    tolvane_link_warnings(${subdirectory})
  endforeach()
endfunction()
