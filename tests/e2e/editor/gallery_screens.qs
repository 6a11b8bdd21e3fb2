# Screens of the gallery: four random characters saved, the message after a
# save, and the list with their icons (shots in the build's e2e-out folder).
# args: --seed 5
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnRandom
press btnSave
type inputNombre Mika
press btnConfirmar
wait 2.1
wait 0.3
shot gallery-saved.png
press btnCerrar
wait 1
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press btnRandom
press btnRandom
press btnSave
type inputNombre Rin
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press btnRandom
press btnSave
type inputNombre Sora
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press btnRandom
press btnRandom
press btnSave
type inputNombre Yuki
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press btnMenu
press btnMenuload
expect count YukiPanel is 1
expect sprite YukiPanel/icon is "icon Yuki"
shot gallery-list.png
