# Rotating and moving the active part.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
# Rotate twice returns to no rotation.
press BtncabelloFrente
press btngirar
expect rotation cabelloFrente is "0 -1 0 0"
press btngirar
expect rotation cabelloFrente is "0 0 0 1"
# Up three times, then back to the start height.
press Btnboca
press btnMoveUp
press btnMoveUp
press btnMoveUp
expect position boca is "0 3 0"
press btnMoveDown
expect position boca is "0 2 0"
press btnMoveHome
expect position boca is "0 0 0"
# The body mirrors too, though it has no position buttons.
press Btncuerpo
expect shown pposicion is hidden
press btngirar
expect rotation cuerpo is "0 -1 0 0"
# The held item turns in steps of 120 degrees about the grip of the hand and
# jumps to the other hand at each press.
press Btnsostener
press panelsostener_1/sostener_1
expect position sostener is "8.4 -18.2 0"
press btngirar
expect position sostener is "-8.4 -18.2 0"
press btngirar
expect position sostener is "8.4 -18.2 0"
press btngirar
shot editor-held-item-turned.png
print log
press btngirar
expect log is 120
