# The HSB picker tints the open part live; its apply button puts the last
# colour on again, the eyes' colour going to the pupils.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
press btnColor
# Right edge, half height of the square: full saturation, half brightness, hue 0.
touch down 400 220
touch up 400 220
expect colour cabelloFrente is 0.5 0 0 1
# Dragging along the hue strip two thirds up turns it blue, live, while dragging.
touch down 470 70
touch move 470 270
expect colour cabelloFrente is 0 0 0.5 1
touch up 470 270
# Live changes with the eyes open tint the eyeballs; apply tints the pupils.
press btnClose
press Btnojos
press btnColor
touch down 250 370
touch up 250 370
expect colour ojos is 0.5 0.5 1 1
press btnAplicarHSB
expect colour pupila is 0.5 0.5 1 1
