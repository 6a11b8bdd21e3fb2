# The unsaved character is kept outside the store after every change, and
# the next editor offers it back, exactly: parts, tints, positions, mirrors
# and bio, with its history. Here it outlives "Main menu" and a quit; the
# kill -9 case is tests/crash/kept-character.
wait 1.1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
expect shown panelRestore is hidden
press tienda/Card/btnClose
wait 1
press Btnboca
press panelboca_3/boca_3
press btnMoveUp
press btngirar
press BtncabelloFrente
press btnColor
touch down 400 220
touch up 400 220
press btnClose
press btnMenu
press btnMenuBio
type infoBio/Card/InputName "Mia"
type infoBio/Card/InputSummary "Likes rain."
press btnGuardarBio
wait 1
press btnMenu
press btnMenuexit2
frames 2
# Back in the editor: it opens on its default figure, the offer beside it.
wait 1.1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
expect shown panelRestore is shown
expect sprite boca is boca_46
press tienda/Card/btnClose
wait 1
shot restore-offer.png
press btnRestore
frames 1
expect shown panelRestore is hidden
expect sprite boca is boca_3
expect position boca is "0 1 0"
expect rotation boca is "0 -1 0 0"
expect colour cabelloFrente is "0.5 0 0 1"
press btnMenu
press btnMenuBio
expect text InputName is Mia
expect text InputSummary is "Likes rain."
press infoBio/Card/btnClose
wait 1
# With its history: the bio, then the tint, come off again.
press btnUndo
press btnUndo
expect colour cabelloFrente is "1 1 1 1"
expect sprite boca is boca_3
press btnRedo
press btnRedo
wait 1
quit
# restart
# After a quit it is offered again, and restoring it keeps the redone steps.
wait 1.1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
press tienda/Card/btnClose
wait 1
press btnRestore
expect colour cabelloFrente is "0.5 0 0 1"
expect colour btnRedo/Icon is "1 1 1 0.35"
# Saved, it is no longer kept: nothing is offered at the next start.
press btnSave
wait 3
press panelConfirmacion/btnCerrar
wait 1
# restart
wait 1.1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
expect shown panelRestore is hidden
