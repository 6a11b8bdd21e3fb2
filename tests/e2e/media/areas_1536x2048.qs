# On a 1536 × 2048 screen an icon is 1456 × 1261 and a capture 1536 × 1421 pixels.
# args: --screen 1536x2048
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
expect picture files/%41na.JPG is "1456 1261"
press btnCerrar
wait 1
press btnFotoMulti
wait 2.1
expect picture pictures/Quilmera/capture0.JPG is "1536 1421"
