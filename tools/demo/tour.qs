# The demo tour: the whole road of a first visit, headless. Every `shot` and
# every picture the app saves lands in the demo folder (tools/demo/run).
# args: --seed 7 --clock 2026-05-01T10:00:00
shot 01-logo.png
wait 1.1
shot 02-menu.png
press Canvas/Menu/btnMenu
shot 03-menu-drawer.png
press Canvas/Menu/btnMenu
press Canvas/Menu/btnPlay
shot 04-loader.png
await count ControlJuego is 1
frames 1
shot 05-editor-rewards.png
press tienda/Card/btnClose
wait 1
# Dress a character: hair, a dress, shoes and a hat.
press BtncabelloFrente
press panelcabelloFrente_3/cabelloFrente_3
press BtncabelloAtras
press panelcabelloAtras_2/cabelloAtras_2
press Btnvestido
press panelvestido_1/vestido_1
press Btnzapatos
press panelzapatos_4/zapatos_4
press Btngorro
press panelgorro_2/gorro_2
shot 06-dressed.png
# Colour the front hair from a new swatch of the picker.
press BtncabelloFrente
press btnColor
slide colorPallete 0.82
slide slider_sat 0.55
slide colorPalleteDark 0
press btnAddColor
press btnColor
press panel_color/prefab_color/btnAplicar
press btnClose
frames 1
shot 07-coloured.png
# Save her as Mia: the icon is taken two seconds later.
press btnSave
type inputNombre Mia
press btnConfirmar
wait 2.1
shot 08-saved.png
# Closing the message enters the scene mode; Mia goes on the scene with a cat.
press btnCerrar
wait 1
press MiaPanel/icon
press Btnanimal
press panelanimal_0/animal_0
touch down 540 1190
touch move 420 1300
touch move 300 1450
touch up 300 1450
wait 0.5
shot 09-scene.png
# A picture of the scene into the gallery album.
press btnFotoMulti
wait 2.1
shot 10-picture-saved.png
press btnCerrar
wait 1
# The last seconds of the screen as a GIF.
press btnRecord
wait 4
await text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
shot 11-gif-saved.png
# Back to the main menu through the editor's menu.
press btnMenu
press btnMenuexit2
frames 1
shot 12-back-to-menu.png
