# Record on a 1080 x 1920 screen with the recorder's values at creation: the
# label counts the 4 seconds, the progress runs through every frame of the
# 45 (0.00% to 44/45), then the saved message; the file's own blocks hold 45
# frames of 320 x 284, delay 7, looping for ever.
# args: --clock 2026-05-01T10:00:00
load Editor
frames 1
press tienda/Card/btnClose
wait 1
print log
press btnRecord
expect text textoaMostrar is 0
wait 1
expect text textoaMostrar is 1
wait 2.5
expect text textoaMostrar is 4
expect log is ""
wait 0.5
expect log is "Empezar a capturar"
await text textoaMostrar is 0.00%
await text textoaMostrar is 2.22%
await text textoaMostrar is 4.44%
await text textoaMostrar is 6.67%
await text textoaMostrar is 8.89%
await text textoaMostrar is 11.11%
await text textoaMostrar is 13.33%
await text textoaMostrar is 15.56%
await text textoaMostrar is 17.78%
await text textoaMostrar is 20.00%
await text textoaMostrar is 22.22%
await text textoaMostrar is 24.44%
await text textoaMostrar is 26.67%
await text textoaMostrar is 28.89%
await text textoaMostrar is 31.11%
await text textoaMostrar is 33.33%
await text textoaMostrar is 35.56%
await text textoaMostrar is 37.78%
await text textoaMostrar is 40.00%
await text textoaMostrar is 42.22%
await text textoaMostrar is 44.44%
await text textoaMostrar is 46.67%
await text textoaMostrar is 48.89%
await text textoaMostrar is 51.11%
await text textoaMostrar is 53.33%
await text textoaMostrar is 55.56%
await text textoaMostrar is 57.78%
await text textoaMostrar is 60.00%
await text textoaMostrar is 62.22%
await text textoaMostrar is 64.44%
await text textoaMostrar is 66.67%
await text textoaMostrar is 68.89%
await text textoaMostrar is 71.11%
await text textoaMostrar is 73.33%
await text textoaMostrar is 75.56%
await text textoaMostrar is 77.78%
await text textoaMostrar is 80.00%
await text textoaMostrar is 82.22%
await text textoaMostrar is 84.44%
await text textoaMostrar is 86.67%
await text textoaMostrar is 88.89%
await text textoaMostrar is 91.11%
await text textoaMostrar is 93.33%
await text textoaMostrar is 95.56%
await text textoaMostrar is 97.78%
await text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
expect gif pictures/Dovrika/GifCapture-20260501100005.gif is frames 45 size 320x284 delay 7 loop 0
# The saved message leaves the screen after a while; the next recording
# counts again.
wait 4.9
expect text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
wait 0.2
expect text textoaMostrar is ""
press btnRecord
expect text textoaMostrar is 0
