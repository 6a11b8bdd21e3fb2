# Leaving the editor while a GIF's frames are being cut, and while its
# encoder is still held: the GIF is written all the same, with all its
# frames, and its end goes to the log since its label has gone.
# args: --clock 2026-05-01T10:00:00
# expect-stderr: GIF saved: 
# expect-stderr: Dovrika/GifCapture-20260501100004.gif
load Editor
frames 1
press tienda/Card/btnClose
print log
gif hold
press btnRecord
wait 4
expect log is "Empezar a capturar"
frames 3
press btnMenu
press btnMenuexit2
frames 2
expect count ControlJuego is 0
gif release
await gif pictures/Dovrika/GifCapture-20260501100004.gif is frames 45 size 320x284 delay 7 loop 0
