# Backups that must not be restored: names that climb out of the folder
# ("..", absolute, backslashes), an entry far larger than any backup
# holds, a truncated file, another program's zip, a file that is no zip,
# a file that is not there. Each says why and changes nothing.
# data: backups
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
press btnRestoreBackup
pick backups/dotdot.zip
expect text panelConfirmacion/Card/Panel/texto1 is "NOT RESTORED"
print text panelConfirmacion/Card/Panel/texto2
press btnCerrar
wait 1
press btnRestoreBackup
pick backups/absolute.zip
print text panelConfirmacion/Card/Panel/texto2
press btnCerrar
wait 1
press btnRestoreBackup
pick backups/backslash.zip
print text panelConfirmacion/Card/Panel/texto2
press btnCerrar
wait 1
press btnRestoreBackup
pick backups/huge.zip
print text panelConfirmacion/Card/Panel/texto2
press btnCerrar
wait 1
press btnRestoreBackup
pick backups/truncated.zip
print text panelConfirmacion/Card/Panel/texto2
press btnCerrar
wait 1
press btnRestoreBackup
pick backups/foreign.zip
print text panelConfirmacion/Card/Panel/texto2
press btnCerrar
wait 1
press btnRestoreBackup
pick backups/not-a-zip.zip
print text panelConfirmacion/Card/Panel/texto2
press btnCerrar
wait 1
press btnRestoreBackup
pick backups/absent.zip
print text panelConfirmacion/Card/Panel/texto2
press btnCerrar
wait 1
print key personajes
expect character Eve is absent
print files
# Without the storage permission no backup is written, as no picture is.
permission deny
press btnMenu
press btnMenubackup
expect text panelConfirmacion/Card/Panel/texto1 is "NOT PERMISSION FOR THIS"
expect text panelConfirmacion/Card/Panel/texto2 is "Go to your settings to set up storage permission"
