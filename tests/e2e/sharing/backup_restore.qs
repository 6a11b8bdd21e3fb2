# Backing up the gallery and restoring it: into the empty gallery (the
# characters, their icons and bios, the palette and the scene come back)
# and into the full one (taken names become "Name (2)", said before
# anything is written; the scene stays); the question can be declined.
# args: --seed 3
load Editor
frames 1
press tienda/Card/btnClose
wait 1
store set Colores_addded_new "<ArrayOfColor><Color><r>1</r><g>0</g><b>0</b><a>1</a></Color></ArrayOfColor>"
# Ana, random, with a bio; she stands on the scene.
press btnRandom
print sprite cabelloFrente
print colour cabelloFrente
press btnMenu
press btnMenuBio
type InputAge 12
press btnGuardarBio
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press AnaPanel/icon
# Bo, the default look.
press nuevoPanel/btnItem
press btnSave
type inputNombre Bo
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press btnMenu
press btnMenubackup
expect text panelConfirmacion/Card/Panel/texto1 is "BACKUP SAVED"
expect text panelConfirmacion/Card/Panel/texto2 is "2 characters saved in Quilmera/quilmera-backup-1.zip."
press btnCerrar
wait 1
# The next backup takes the next free number.
press btnMenu
press btnMenubackup
expect text panelConfirmacion/Card/Panel/texto2 is "2 characters saved in Quilmera/quilmera-backup-2.zip."
press btnCerrar
wait 1
# The gallery emptied: both deleted (Ana leaves the scene with her record).
press btnMenu
press btnMenuload
press AnaPanel/btnBorrar
press btnConfirmar
press BoPanel/btnBorrar
press btnConfirmar
expect count AnaPanel is 0
print key personajes
print key personajesString_escena
# Restoring into the empty gallery.
press btnRestoreBackup
pick data/pictures/Quilmera/quilmera-backup-1.zip
expect text panelConfirmar/Card/Panel/texto1 is "RESTORE BACKUP?"
print text panelConfirmar/Card/Panel/texto2
press btnConfirmar
expect text panelConfirmacion/Card/Panel/texto1 is "RESTORED"
expect text panelConfirmacion/Card/Panel/texto2 is "2 characters were added to My characters."
# The restored scene is built at once: Ana stands on it again.
expect count Ana is 1
expect shown Ana is shown
print key personajes
print key personajesString_escena
# The same colour is not added twice.
print key Colores_addded_new
press btnCerrar
wait 1
expect sprite AnaPanel/icon is "icon Ana"
press AnaPanel/btnCargar
print sprite cabelloFrente
print colour cabelloFrente
press btnMenu
press btnMenuBio
expect text InputAge is 12
press infoBio/Card/btnClose
wait 1
# Declined, the question writes nothing.
press btnMenu
press btnMenuload
press btnRestoreBackup
pick data/pictures/Quilmera/quilmera-backup-2.zip
print text panelConfirmar/Card/Panel/texto2
press panelConfirmar/Card/btnClose
wait 1
expect count "Ana (2)Panel" is 0
# Into the full gallery: beside the present characters; the palette gains
# only the colour it lacks.
store set Colores_addded_new "<ArrayOfColor><Color><r>0</r><g>1</g><b>0</b><a>1</a></Color></ArrayOfColor>"
press btnRestoreBackup
pick data/pictures/Quilmera/quilmera-backup-2.zip
press btnConfirmar
print key personajes
print key personajesString_escena
print key Colores_addded_new
press btnCerrar
wait 1
expect text "Ana (2)Panel/txtNombre" is "Ana (2)"
expect sprite "Ana (2)Panel/icon" is "icon Ana (2)"
shot restored-gallery.png
# restart
# After a restart the scene shows Ana where she stood.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
print shown Ana
print position Ana
shot restored-scene.png
