# `cmake --install` (and `make install PREFIX=...`): the program in bin/, its
# packaged assets in share/quilmera/assets (where the installed program looks
# for them), and what a desktop needs to list it: the .desktop entry, the
# icon and the AppStream metadata, all under the one application id.
include(GNUInstallDirs)
set(QUILMERA_APP_ID app.quilmera.Quilmera)

install(TARGETS quilmera RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QUILMERA_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quilmera/assets)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILMERA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILMERA_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILMERA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
