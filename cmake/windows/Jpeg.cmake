# libjpeg for the Windows build: Debian's own libjpeg-turbo source (the version
# installed here, Debian's patches applied), built static with SIMD for the
# target, and offered as JPEG::JPEG so the core builds unchanged.
include(ExternalProject)

# A second build of the same target (the reproducibility test) can take the
# library the first one made, by its prefix.
set(TOLVANE_JPEG_PREFIX "" CACHE PATH "Prefix of a libjpeg built for this target by another build")
if(TOLVANE_JPEG_PREFIX)
  add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
  set_target_properties(JPEG::JPEG PROPERTIES
    IMPORTED_LOCATION ${TOLVANE_JPEG_PREFIX}/lib/libjpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${TOLVANE_JPEG_PREFIX}/include)
  return()
endif()

# Shared by both targets' build folders: one fetch serves i686 and x86_64.
get_filename_component(default_source_root ${CMAKE_BINARY_DIR}/../source ABSOLUTE)
set(TOLVANE_JPEG_SOURCE_ROOT ${default_source_root} CACHE PATH
    "Folder that receives Debian's libjpeg-turbo source")
file(LOCK ${TOLVANE_JPEG_SOURCE_ROOT}.lock GUARD FILE)
execute_process(
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/fetch-libjpeg-source ${TOLVANE_JPEG_SOURCE_ROOT}
  RESULT_VARIABLE fetch_result)
file(LOCK ${TOLVANE_JPEG_SOURCE_ROOT}.lock RELEASE)
if(NOT fetch_result EQUAL 0)
  message(FATAL_ERROR "Could not fetch Debian's libjpeg-turbo source")
endif()

set(jpeg_prefix ${CMAKE_BINARY_DIR}/libjpeg-turbo)
set(jpeg_library ${jpeg_prefix}/lib/libjpeg.a)
# The library's own install would also build its command-line programs; only
# the static library and the four public headers are needed.
set(jpeg_copy_headers)
foreach(header jpeglib.h jmorecfg.h jerror.h)
  list(APPEND jpeg_copy_headers COMMAND ${CMAKE_COMMAND} -E copy <SOURCE_DIR>/${header} ${jpeg_prefix}/include/)
endforeach()

ExternalProject_Add(libjpeg_turbo
  SOURCE_DIR ${TOLVANE_JPEG_SOURCE_ROOT}/libjpeg-turbo
  BINARY_DIR ${jpeg_prefix}-build
  INSTALL_DIR ${jpeg_prefix}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    # Its default prefix on a Windows target is a c:/ path, which breaks configure.
    -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
    -DENABLE_SHARED=OFF
    -DENABLE_STATIC=ON
    -DWITH_TURBOJPEG=OFF
    -DWITH_SIMD=ON
    -DREQUIRE_SIMD=ON
    # Its unused Windows installer target names the shared library, which is
    # not built, as a file: under the old policy a dev warning on every configure.
    -DCMAKE_POLICY_DEFAULT_CMP0058=NEW
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static
  INSTALL_COMMAND
    ${CMAKE_COMMAND} -E make_directory ${jpeg_prefix}/lib ${jpeg_prefix}/include
    COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libjpeg.a ${jpeg_library}
    COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/jconfig.h ${jpeg_prefix}/include/
    ${jpeg_copy_headers}
  BUILD_BYPRODUCTS ${jpeg_library}
  USES_TERMINAL_BUILD ON)

file(MAKE_DIRECTORY ${jpeg_prefix}/include)
add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES
  IMPORTED_LOCATION ${jpeg_library}
  INTERFACE_INCLUDE_DIRECTORIES ${jpeg_prefix}/include)
add_dependencies(JPEG::JPEG libjpeg_turbo)
