# A character whose icon cannot be written (its folder is taken by a file)
# is still saved, the info panel says the picture failed, and its gallery
# entry shows the placeholder picture and stays usable.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
shot data/files
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is "CHARACTER SAVED!"
expect text panelConfirmacion/Card/Panel/texto2 is "But its picture could not be written to the disk."
expect key personajes is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
press btnCerrar
wait 1
expect sprite ScrollRectOpcionespersonaje/PANELpersonaje/AnaPanel/icon is camera
press ScrollRectOpcionespersonaje/PANELpersonaje/AnaPanel/btnCargar
expect shown PanelPartesEditor is shown
