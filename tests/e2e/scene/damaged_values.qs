# Damaged stored scene values, by key and kind: the editor starts (the scene
# mode too, with no crash on numbers it cannot use), says once that part of
# the scene was kept aside, and the next change of the scene writes its list
# over the damaged value only after keeping its text as "damaged:KEY".
# expect-stderr: its text is kept as "damaged:drags_escena"
load Editor
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press AnaPanel/icon
# A prop whose place is not a number.
store set drags_escena "<ArrayOfObjetoDragable><ObjetoDragable><X>NaN</X><Y>0</Y><Name>animal_3</Name></ObjetoDragable></ArrayOfObjetoDragable>"
# restart
load Editor
frames 1
expect text panelConfirmacion/Card/Panel/texto1 is "SCENE DAMAGED"
expect text panelConfirmacion/Card/Panel/texto2 is "Part of the stored scene could not be read. It was kept aside, unchanged."
expect key damaged:drags_escena is "<ArrayOfObjetoDragable><ObjetoDragable><X>NaN</X><Y>0</Y><Name>animal_3</Name></ObjetoDragable></ArrayOfObjetoDragable>"
press btnCerrar
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect count ObjetoDrag is 1
press Btnanimal
press panelanimal_3/animal_3
expect count ObjetoDrag is 2
expect key damaged:drags_escena is "<ArrayOfObjetoDragable><ObjetoDragable><X>NaN</X><Y>0</Y><Name>animal_3</Name></ObjetoDragable></ArrayOfObjetoDragable>"
# Told once: the next start finds a readable scene and says nothing.
# restart
load Editor
frames 1
expect shown panelConfirmacion is hidden
# A character's place beyond what a float holds, and a prop's beyond the usable range.
store set personajesVector3_escena "<ArrayOfVector3><Vector3><x>1e39</x><y>0</y><z>0</z></Vector3></ArrayOfVector3>"
store set drags_escena "<ArrayOfObjetoDragable><ObjetoDragable><X>1</X><Y>1e308</Y><Name>animal_3</Name></ObjetoDragable></ArrayOfObjetoDragable>"
# restart
load Editor
frames 1
expect text panelConfirmacion/Card/Panel/texto1 is "SCENE DAMAGED"
expect key damaged:personajesVector3_escena is "<ArrayOfVector3><Vector3><x>1e39</x><y>0</y><z>0</z></Vector3></ArrayOfVector3>"
expect key damaged:drags_escena:2 is "<ArrayOfObjetoDragable><ObjetoDragable><X>1</X><Y>1e308</Y><Name>animal_3</Name></ObjetoDragable></ArrayOfObjetoDragable>"
press btnCerrar
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
press AnaPanel/icon
expect key damaged:personajesVector3_escena is "<ArrayOfVector3><Vector3><x>1e39</x><y>0</y><z>0</z></Vector3></ArrayOfVector3>"
expect key damaged:personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
