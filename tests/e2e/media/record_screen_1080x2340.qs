# On a 1080x2340 screen the GIF keeps the band of the recorder's table: 320 x 346.
# args: --screen 1080x2340 --clock 2026-05-01T10:00:00
load Editor
frames 1
press tienda/Card/btnClose
press btnRecord
wait 4
await text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
expect gif pictures/Dovrika/GifCapture-20260501100004.gif is frames 45 size 320x346 delay 7 loop 0
