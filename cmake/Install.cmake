# Install layout (Linux):
#   <prefix>/lib/tolvane/          the program folder: TolvaneStartup, tolvane.exe, Templates/
#   <prefix>/bin/tolvane           starts the launcher from that folder
#   <prefix>/share/applications/tolvane.desktop
#   <prefix>/share/icons/hicolor/  installed by assets/CMakeLists.txt
# The launcher finds the editor and Templates beside its own executable, so the
# program folder is installed whole and never split over lib/ and share/.
set(TOLVANE_INSTALL_PROGRAM_DIR lib/tolvane)

install(TARGETS TolvaneStartup tolvane_editor
    RUNTIME DESTINATION ${TOLVANE_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/templates/Templates
    DESTINATION ${TOLVANE_INSTALL_PROGRAM_DIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/cmake/install/tolvane.sh
    DESTINATION bin RENAME tolvane)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/install/tolvane.desktop
    DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/install/copyright
    DESTINATION share/doc/tolvane)

# Debian package: cpack -G DEB in the build folder (build/ after tools/start).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR "Odrell's Tolvane team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tolvane team <tolvane@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Odrell's Tolvane web page editor, start-up launcher")
set(CPACK_PACKAGE_DESCRIPTION
    "Opens Odrell's Tolvane on a new, empty web page or on one of 108 ready-made site templates.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tolvane team <tolvane@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# Shared-library dependencies come from the two executables only, in
# DebianDepends.cmake; CPack's own scan would run `file` over every template file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/DebianDepends.cmake)
set(CPACK_TOLVANE_EXECUTABLES ${TOLVANE_PROGRAM_DIR}/TolvaneStartup ${TOLVANE_PROGRAM_DIR}/tolvane.exe)
# Qt loads its X11 platform plugin at run time, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
