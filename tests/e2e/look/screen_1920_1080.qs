# The editor on a 1920x1080 screen, a panel open: bars reach the screen's edges.
# args: --screen 1920x1080
load Editor
frames 1
shot look-start-1920x1080.png
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
shot look-editor-1920x1080.png
