# Installing like a desktop program, and the Debian package made from the same rules:
#   bin/zandoro                                   the executable
#   share/zandoro/assets/                         the packed assets (found relative to bin/, see
#                                                 app/InstallLayout.h; installed by assets/CMakeLists.txt)
#   share/applications/zandoro.desktop            the menu entry
#   share/icons/hicolor/256x256/apps/zandoro.png  the icon, drawn by the asset packer from the app's art
# `cmake --install build/release --prefix DIR` for a folder of one's own; `cpack -G DEB` in the build folder
# for a package that installs under /usr.
install(TARGETS zandoro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/zandoro.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
install(FILES ${ZD_ICON_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps COMPONENT app)

set(CPACK_PACKAGE_NAME zandoro)
set(CPACK_PACKAGE_VENDOR "Zandoro")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Character creator: layered parts, colours, saved works and pictures")
set(CPACK_PACKAGE_DESCRIPTION
    "Build a cartoon character from layered parts in sixteen categories, recolour every layer, dress it at random, keep characters as numbered works and export a filtered, mirrorable picture.")
set(CPACK_PACKAGE_CONTACT "Zandoro developers <zandoro@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries come from dpkg-shlibdeps; the font is read by file name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
