# The editor on a 1440x3200 screen, a panel open: bars reach the screen's edges.
# args: --screen 1440x3200
load Editor
frames 1
shot look-start-1440x3200.png
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
shot look-editor-1440x3200.png
