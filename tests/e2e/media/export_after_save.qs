# An export just after a save is named after the saved character, and its
# recipe carries that name, though the save cleared the record's name.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press btnMenu
press btnMenupng
press btnExport1
expect text panelConfirmacion/Card/Panel/texto2 is "Save direction:Quilmera/%41na-1.png"
press btnCerrar
wait 1
press btnMenu
press btnMenusheet
expect text panelConfirmacion/Card/Panel/texto2 is "Save direction:Quilmera/%41na-sheet-1.png"
press btnCerrar
wait 1
# The recipe holds her name: importing the PNG asks about the taken name.
press btnMenu
press btnMenuload
press nuevoPanel/btnImportCharacter
pick data/pictures/Quilmera/%41na-1.png
expect text panelConfirmar/Card/Panel/texto1 is "ALREADY EXISTS"
expect text inputNombre is Ana
