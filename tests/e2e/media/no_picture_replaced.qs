# No saved picture is replaced: a capture numbered like one already in the
# album (the picture number lost with a store set aside) takes the next free
# number and keeps it; a GIF of the same second as one saved before (a clock
# set back) takes "-2".
# args: --clock 2026-05-01T10:00:00
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnFoto
wait 2.1
press btnCerrar
wait 1
expect picture pictures/Quilmera/capture0.JPG is "1080 1332"
store delete fotosPersonajes
press btnFoto
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
press btnCerrar
wait 1
expect picture pictures/Quilmera/capture1.JPG is "1080 1332"
expect key fotosPersonajes is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">2</int>"
press btnFoto
wait 2.1
press btnCerrar
wait 1
expect picture pictures/Quilmera/capture2.JPG is "1080 1332"
press btnRecord
wait 4
await text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
expect gif pictures/Dovrika/GifCapture-20260501100014.gif is frames 45 size 320x284 delay 7 loop 0
wait 5.5
clock set 2026-05-01T10:00:11
press btnRecord
wait 4
await text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
expect gif pictures/Dovrika/GifCapture-20260501100014.gif is frames 45 size 320x284 delay 7 loop 0
expect gif pictures/Dovrika/GifCapture-20260501100014-2.gif is frames 45 size 320x284 delay 7 loop 0
