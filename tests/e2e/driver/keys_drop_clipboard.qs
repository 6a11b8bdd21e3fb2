# Keys, the clipboard and dropped files as the driver sends them.
# expect-stderr: no character imported from 
# data: pictures
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnSave
expect clipboard is ""
expect focus is none
clipboard set "Ana\nLuisa"
expect clipboard is "Ana\nLuisa"
# Ctrl+V pastes into the focused name field, without the line break.
tap 540 865
expect focus is inputNombre
key ctrl+v
expect text inputNombre is AnaLuisa
key left
key backspace
expect text inputNombre is AnaLuia
# A key the field does not edit with changes nothing in it.
key ctrl+shift+z
expect text inputNombre is AnaLuia
# A dropped file with no picture asked for answers no request: the editor
# reads it for a character, and this picture holds none.
drop pictures/small.png
expect text panelConfirmacion/Card/Panel/texto2 is "This picture holds no Quilmera character."
expect text inputNombre is AnaLuia
