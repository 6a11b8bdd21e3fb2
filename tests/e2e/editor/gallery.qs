# The gallery: the name prompt, empty names, the overwrite question, the list,
# loading, a new character, deleting (also from the stored scene), the bio.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
# With no characters the list holds only the new-character entry.
press btnMenu
press btnMenuload
expect shown panelMenu is hidden
expect shown ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel is shown
expect count ScrollRectOpcionespersonaje is 1
expect shown pposicion is hidden
# An empty name is refused and nothing is stored.
press btnSave
expect text panelConfirmar/Card/Panel/texto1 is "ARE YOU SURE?"
expect text panelConfirmar/Card/Panel/texto2 is "give your character a name:"
expect shown inputNombre is shown
press btnConfirmar
expect text panelConfirmar/Card/Panel/texto2 is "Empty names are not allowed"
expect shown panelConfirmar is shown
expect character "" is absent
# A name of blanks is empty too, and blanks around a name are dropped.
type inputNombre "   "
press btnConfirmar
expect text panelConfirmar/Card/Panel/texto2 is "Empty names are not allowed"
expect character "   " is absent
# A name saves the character at once; its icon comes 2 seconds later. Left
# before that, the list shows the entry with a placeholder picture.
type inputNombre "  Ana "
press btnConfirmar
expect shown panelConfirmar is hidden
expect shown inputNombre is hidden
expect text inputNombre is ""
expect text objetosItems/textomostrarPersonaje is "Please wait, do not touch any button"
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuload
expect text AnaPanel/txtNombre is Ana
expect sprite AnaPanel/icon is camera
# Saved again, the icon is taken and the message says so.
press AnaPanel/btnCargar
press btnSave
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is "CHARACTER SAVED!"
expect text panelConfirmacion/Card/Panel/texto2 is "Your character has been saved sucessfully"
# Closing the message enters the scene mode and opens the list with Ana's icon.
press btnCerrar
expect shown PanelPartesMulti is shown
expect shown panelConfirmacion is shown
wait 1
expect shown panelConfirmacion is hidden
expect sprite AnaPanel/icon is "icon Ana"
shot gallery-one.png
# The close button closes again (the saving handler is gone).
press btnFotoMulti
wait 2.1
press btnCerrar
wait 1
expect shown panelConfirmacion is hidden
# A new character with the taken name asks first; confirming replaces Ana.
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
expect shown PanelPartesEditor is shown
expect count ScrollRectOpcionespersonaje is 0
press Btnboca
press panelboca_3/boca_3
press btnSave
type inputNombre Ana
press btnConfirmar
expect text panelConfirmar/Card/Panel/texto1 is "ALREADY EXISTS"
expect text panelConfirmar/Card/Panel/texto2 is "You will lose the existing character if you override."
expect shown inputNombre is hidden
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
expect key personajes is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
# Loading Ana dresses the editor and keeps her name: saving asks at once.
press AnaPanel/btnCargar
expect sprite boca is boca_3
expect count ScrollRectOpcionespersonaje is 0
press btnSave
expect text panelConfirmar/Card/Panel/texto1 is "ALREADY EXISTS"
press panelConfirmar/Card/btnClose
wait 1
# Deleting asks, then removes the record, the entry and the stored scene's entry.
store set personajesString_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
store set personajesVector3_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfVector3 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <Vector3>\n    <x>1</x>\n    <y>2</y>\n    <z>0</z>\n  </Vector3>\n</ArrayOfVector3>"
store set fondo_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"></string>"
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuload
press AnaPanel/btnBorrar
expect text panelConfirmar/Card/Panel/texto1 is "ARE YOU SURE?"
expect text panelConfirmar/Card/Panel/texto2 is "this action can not be undone."
print log
press btnConfirmar
expect log is "BORRAR ESTE PERSONAJE PERMANENTEMENTE\nel personaje se borro"
expect character Ana is absent
expect count AnaPanel is 0
expect count nuevoPanel is 1
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
# A character named like a part of the app takes only itself away.
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press btnSave
type inputNombre fondo
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press fondoPanel/btnBorrar
press btnConfirmar
frames 2
expect count fondo is 1
expect count fondoPanel is 0
