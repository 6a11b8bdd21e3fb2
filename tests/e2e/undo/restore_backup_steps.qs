# Restoring a backup in the editor is no step of the editor's history: the
# background of the restored scene stays when the user then undoes what
# they did to the character.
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
press AnaPanel/icon
press Btnfondo
press panelfondo_2/fondo_2
frames 1
press btnMenu
press btnMenubackup
expect text panelConfirmacion/Card/Panel/texto1 is "BACKUP SAVED"
press btnCerrar
wait 1
# A gallery as on another machine: no characters, no scene.
store delete personaje:Ana
store delete personajes
store delete personajesString_escena
store delete personajesVector3_escena
store delete fondo_escena
quit
# restart
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press Btnboca
press panelboca_3/boca_3
frames 1
press btnMenu
press btnMenuload
press btnRestoreBackup
pick data/pictures/Quilmera/quilmera-backup-1.zip
press btnConfirmar
expect text panelConfirmacion/Card/Panel/texto1 is "RESTORED"
press btnCerrar
wait 1
expect sprite fondo is fondo_2
press btnUndo
frames 1
expect sprite boca is boca_46
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
