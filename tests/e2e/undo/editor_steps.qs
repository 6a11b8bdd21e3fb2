# Undo and redo in the editor, over each kind of change: the change, its
# undo, its redo. A tint dragged across the colour square is one step, not
# one per frame of the drag.
# args: --seed 5
load Editor
frames 1
press tienda/Card/btnClose
wait 1
expect colour btnUndo/Icon is "1 1 1 0.35"
expect colour btnRedo/Icon is "1 1 1 0.35"
# An option.
press Btnboca
press panelboca_3/boca_3
frames 1
expect colour btnUndo/Icon is "1 1 1 1"
shot editor-undo.png
press btnUndo
expect sprite boca is boca_46
expect colour btnRedo/Icon is "1 1 1 1"
press btnRedo
expect sprite boca is boca_3
# The keys do the same; undo past the first step, twice, changes nothing.
key ctrl+z
expect sprite boca is boca_46
key ctrl+z
key ctrl+z
expect sprite boca is boca_46
key ctrl+y
expect sprite boca is boca_3
key ctrl+z
key ctrl+shift+z
expect sprite boca is boca_3
key ctrl+shift+z
expect sprite boca is boca_3
# While a field takes typing (the name prompt here) the keys are the
# field's: the figure stays as it is.
press btnSave
tap 540 865
expect focus is inputNombre
key ctrl+z
expect sprite boca is boca_3
press panelConfirmar/Card/btnClose
wait 1
key ctrl+z
expect sprite boca is boca_46
key ctrl+y
# A nudge up, twice: two steps.
press btnMoveUp
frames 1
press btnMoveUp
frames 1
expect position boca is "0 2 0"
press btnUndo
expect position boca is "0 1 0"
press btnRedo
expect position boca is "0 2 0"
# A mirror.
press btngirar
frames 1
expect rotation boca is "0 -1 0 0"
press btnUndo
expect rotation boca is "0 0 0 1"
press btnRedo
expect rotation boca is "0 -1 0 0"
# A tint dragged along the hue strip: many colours on the way, one step.
press BtncabelloFrente
press btnColor
touch down 400 220
touch up 400 220
frames 1
expect colour cabelloFrente is "0.5 0 0 1"
touch down 470 70
touch move 470 120
touch move 470 200
touch move 470 270
touch up 470 270
frames 1
expect colour cabelloFrente is "0 0 0.5 1"
press btnClose
press btnUndo
expect colour cabelloFrente is "0.5 0 0 1"
press btnUndo
expect colour cabelloFrente is "1 1 1 1"
press btnRedo
press btnRedo
expect colour cabelloFrente is "0 0 0.5 1"
# The dice.
press btnRandom
frames 1
expect sprite cabelloFrente is cabelloFrente_9
press btnUndo
expect sprite cabelloFrente is cabelloFrente_40
expect colour cabelloFrente is "0 0 0.5 1"
expect sprite boca is boca_3
press btnRedo
expect sprite cabelloFrente is cabelloFrente_9
expect colour cabelloFrente is "0.8627451 0.37254903 0.827451 1"
expect sprite boca is boca_4
# RESET: every part back at once, and back again in one step.
press btnReset
frames 1
expect sprite boca is boca_46
expect position boca is "0 0 0"
press btnUndo
expect sprite boca is boca_4
expect position boca is "0 2 0"
expect rotation boca is "0 -1 0 0"
press btnRedo
expect sprite boca is boca_46
press btnUndo
# The bio.
press btnMenu
press btnMenuBio
type infoBio/Card/InputName "Mia"
type infoBio/Card/InputAge "12"
press btnGuardarBio
wait 1
press btnMenu
press btnMenuBio
expect text InputName is Mia
press infoBio/Card/btnClose
wait 1
press btnUndo
press btnMenu
press btnMenuBio
expect text InputName is ""
expect text InputAge is ""
press infoBio/Card/btnClose
wait 1
press btnRedo
press btnMenu
press btnMenuBio
expect text InputAge is 12
press infoBio/Card/btnClose
wait 1
# Saved as Mia, then a new character: the new one is a step like any other.
press btnSave
wait 3
press panelConfirmacion/btnCerrar
wait 1
press btnMenu
press btnMenuload
press nuevoPanel/btnItem
frames 1
expect sprite boca is boca_46
press btnUndo
expect sprite boca is boca_4
press btnRedo
expect sprite boca is boca_46
# Loading Mia.
press btnMenu
press btnMenuload
press MiaPanel/btnCargar
frames 1
expect sprite boca is boca_4
press btnUndo
expect sprite boca is boca_46
press btnRedo
expect sprite boca is boca_4
