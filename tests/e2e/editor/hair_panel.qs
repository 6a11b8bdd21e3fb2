# The front-hair panel open over the editor (a picture for review).
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
expect shown ScrollRectOpcionescabelloFrente is shown
shot editor-hair-panel.png
