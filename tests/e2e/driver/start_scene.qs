# The placeholder start scene through the scene reads, a press and a shot.
# args: --seed 1
shot start.png
expect text Canvas/Title is Quilmera
expect text Canvas/btnStart/Text is Start
expect shown Canvas/btnStart is shown
expect shown Canvas/Nothing is absent
expect shown Nothing is absent
expect sprite Canvas/btnStart is "shape:rounded 560 170 85"
expect colour Canvas/Background is 0.9843137 0.9137255 0.9372549 1
expect position Canvas/btnStart is 0 -400 0
expect rotation Canvas/btnStart is 0 0 0 1
expect count btnStart is 1
expect count Nothing is 0
# the path rule: the first segment anywhere, then below it
expect text btnStart/Text is Start
print tree
print tree Canvas/btnStart
print log
press Canvas/btnStart
expect log is "Start pressed"
expect log is ""
# the press opens the editor, whose controller starts on its first frame
frames 1
expect count ControlJuego is 1
expect count btnStart is 0
load Start
expect count btnStart is 1
expect text Canvas/Title is Quilmera
quit
press never/reached
