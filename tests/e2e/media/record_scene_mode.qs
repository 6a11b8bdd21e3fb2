# The scene bar's record button records the composed scene the same way.
# args: --clock 2026-05-01T10:00:00
load Editor
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
expect shown botonesMulti/btnRecord is shown
press AnaPanel/icon
press botonesMulti/btnRecord
wait 2
shot scene-recording.png
wait 2
await text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
expect gif pictures/Dovrika/GifCapture-20260501100008.gif is frames 45 size 320x284 delay 7 loop 0
