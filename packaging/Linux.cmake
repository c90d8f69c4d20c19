# SPDX-License-Identifier: GPL-3.0-or-later
# Installed like a desktop program of Debian: the menu entry, the metainfo
# and the icons, then the manual page.
include(GNUInstallDirs)
install(TARGETS quadrivel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES resources/hicolor/${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${APP_ID}.png)
endforeach()
install(FILES resources/hicolor/scalable.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${APP_ID}.svg)

# The manual page; the .deb comes from debian/ (scripts/debian).
include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
