# The bio card beside the figure shows the bio of the character being
# edited while it is open: a saved bio, a reset and a character loaded from
# the gallery show at once, not the text it had when it opened. The scene
# mode, which has no toggle for it, closes it.
load Editor
press tienda/Card/btnClose
wait 1
press btnOcultar
expect shown bio is shown
expect text bio/txtBio is ""
press btnMenu
press btnMenuBio
wait 1
type infoBio/Card/InputName "Mia"
type infoBio/Card/InputSummary "Loves cats."
press btnGuardarBio
wait 1
expect text bio/txtBio is "Mia\nLoves cats.\n"
# The bio's name names the character: saving asks nothing.
press btnSave
wait 2.1
press btnCerrar
wait 1
# Closing the saved message entered the scene mode, which closed the card.
expect shown bio is hidden
press MiaPanel/btnCargar
press btnOcultar
expect text bio/txtBio is "Mia\nLoves cats.\n"
press btnReset
expect text bio/txtBio is ""
press btnMenu
press btnMenuload
press MiaPanel/btnCargar
expect text bio/txtBio is "Mia\nLoves cats.\n"
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect shown bio is hidden
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
expect shown bio is hidden
expect text btnOcultar/Text is SHOW
