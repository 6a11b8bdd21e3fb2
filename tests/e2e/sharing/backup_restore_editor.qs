# A backup written by an earlier build (tests/data/backups/gallery.zip: Ana
# standing on the scene, Bo) restored from the list opened in the editor
# mode: the editor keeps its mode and its own figure, and the restored scene
# waits, built, for the scene mode.
# args: --seed 11
# data: backups
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnRandom
print sprite cabelloFrente
press btnMenu
press btnMenuload
press btnRestoreBackup
pick backups/gallery.zip
expect text panelConfirmar/Card/Panel/texto2 is "2 characters will be added. 1 colour joins the palette. The scene is restored."
press btnConfirmar
expect text panelConfirmacion/Card/Panel/texto1 is "RESTORED"
expect shown PanelPartesMulti is hidden
expect count Ana is 1
print sprite cabelloFrente
press btnCerrar
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect shown Ana is shown
expect sprite Ana/cabelloFrente is cabelloFrente_2
expect sprite BoPanel/icon is "icon Bo"
