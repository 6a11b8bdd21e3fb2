# Record pressed while the last GIF's frames are being cut: the recorder stays
# paused and warns; 4 s later there is nothing to save. The first GIF is
# still written. Its encoder is held until then, so it cannot finish (and
# start the next recording) within those 4 s however fast the machine is.
# args: --clock 2026-05-01T10:00:00
load Editor
frames 1
press tienda/Card/btnClose
gif hold
press btnRecord
wait 4
print log
frames 2
press btnRecord
expect log is "Attempting to resume recording during the pre-processing step."
wait 4
expect log is "Empezar a capturar\nNothing to save. Maybe you forgot to start the recorder ?"
gif release
await text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
expect gif pictures/Dovrika/GifCapture-20260501100004.gif is frames 45 size 320x284 delay 7 loop 0
expect log is ""
