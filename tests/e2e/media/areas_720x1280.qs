# On a 720 × 1280 screen an icon is 683 × 683 and a capture 720 × 888 pixels.
# args: --screen 720x1280
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
expect picture files/%41na.JPG is "683 683"
press btnCerrar
wait 1
press btnFotoMulti
wait 2.1
expect picture pictures/Quilmera/capture0.JPG is "720 888"
