# `cmake --install` (and `make install PREFIX=...`): the program in bin/, its
# packaged assets in share/quilmera/assets (where the installed program looks
# for them), and what a desktop needs to list it: the .desktop entry, the
# icon (SVG, and PNG at 48, 128 and 256 pixels), the manual page and the
# AppStream metadata, all under the one application id.
include(GNUInstallDirs)
set(QUILMERA_APP_ID app.quilmera.Quilmera)

install(TARGETS quilmera RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QUILMERA_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quilmera/assets)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILMERA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILMERA_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${QUILMERA_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${QUILMERA_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/man/quilmera.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILMERA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
