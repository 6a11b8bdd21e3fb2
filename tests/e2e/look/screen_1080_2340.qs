# The editor on a 1080x2340 screen, a panel open: bars reach the screen's edges.
# args: --screen 1080x2340
load Editor
frames 1
shot look-start-1080x2340.png
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
shot look-editor-1080x2340.png
