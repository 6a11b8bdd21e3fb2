# Deleting a character removes its icon file with its record; another
# character's icon stays.
load Editor
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press nuevoPanel/btnItem
press btnSave
type inputNombre Bo
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
expect picture files/%41na.JPG is "1024 1024"
expect picture files/%42o.JPG is "1024 1024"
press AnaPanel/btnBorrar
press btnConfirmar
expect character Ana is absent
expect picture files/%41na.JPG is none
expect count AnaPanel is 0
expect picture files/%42o.JPG is "1024 1024"
expect shown panelConfirmacion is hidden
