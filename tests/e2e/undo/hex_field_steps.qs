# Editing the colour code field is one step, as a drag of the picker is: the
# codes passed on the way (here "#73E", a short code, while the shown code
# is deleted) tint the part live but are not steps of their own, so one
# undo brings back the colour from before the edit.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press Btnojos
press btnColor
wait 1
tap 422 660
expect focus is inputHex
type inputHex "#73E5E"
frames 1
type inputHex "#73E"
frames 1
expect colour pupila is "0.46666667 0.2 0.93333334 1"
type inputHex "#7"
frames 1
type inputHex "#f0a"
frames 1
expect colour pupila is "1 0 0.6666667 1"
press btnClose
wait 1
press btnUndo
frames 1
expect colour pupila is "1 1 1 1"
press btnRedo
frames 1
expect colour pupila is "1 0 0.6666667 1"
# A tint after the field has lost the focus is a step of its own.
press panel_curated/pastels/swatch_0/btnAplicar
frames 1
press btnUndo
frames 1
expect colour pupila is "1 0 0.6666667 1"
