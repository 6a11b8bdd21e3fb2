# On a 1080 × 1920 screen an icon is 1024 × 1024 and a capture 1080 × 1332 pixels.
# args: --screen 1080x1920
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
expect picture files/%41na.JPG is "1024 1024"
press btnCerrar
wait 1
press btnFotoMulti
wait 2.1
expect picture pictures/Quilmera/capture0.JPG is "1080 1332"
