# The states of the editor's buttons read at a glance: the selected category
# is filled with the accent colour, a held button takes a deeper shade of its
# own colours (a white one lilac, not grey; an option's whole tile), the
# record button turns red and pulses while it records, the trash toggle fills
# red while on.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
expect sprite BtncabelloFrente is fondo_3
expect colour BtncabelloFrente is "0.5568628 0.35686275 0.8392157 1"
press Btnboca
expect sprite BtncabelloFrente is botones_53
expect colour BtncabelloFrente is "1 1 1 1"
expect colour Btnboca is "0.5568628 0.35686275 0.8392157 1"
# an option's tile, held, takes the deeper shade as a whole, its picture
# inside it shrinking with it once
expect pixel 245 520 is "244 238 251"
touch down 296 574
expect pixel 245 520 is "199 181 216"
touch up 296 574
expect pixel 245 520 is "244 238 251"
# the dice's white rim, at rest and held
expect pixel 1050 1660 is "255 255 255"
touch down 995 1660
expect pixel 1050 1660 is "202 184 219"
touch up 995 1660
expect pixel 1050 1660 is "255 255 255"
# recording: red with a stop sign, its ring growing and fading
expect pixel 1057 910 is "255 255 255"
gif hold
press botonesEditor/btnRecord
expect shown botonesEditor/btnRecord/Recording is shown
expect pixel 1057 910 is "224 69 90"
expect pixel 995 910 is "255 255 255"
print colour botonesEditor/btnRecord/Recording/Pulse
wait 0.5
print colour botonesEditor/btnRecord/Recording/Pulse
wait 3.6
expect shown botonesEditor/btnRecord/Recording is hidden
expect pixel 1057 910 is "255 255 255"
gif release
# the trash toggle of the scene mode
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect pixel 1045 1360 is "255 255 255"
toggle tgDelete on
expect shown tgDelete/On is shown
expect pixel 1045 1360 is "224 69 90"
toggle tgDelete off
expect pixel 1045 1360 is "255 255 255"
