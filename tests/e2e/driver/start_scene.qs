# The start scene through the scene reads, a press and a shot.
# args: --seed 1
shot start.png
expect text Canvas/Menu/TitleCard/Title is Quilmera
expect text Canvas/Menu/btnPlay/Text is Play
expect shown Canvas/Menu/btnPlay is shown
expect shown Canvas/Menu/panelMenu is hidden
expect shown Canvas/Nothing is absent
expect shown Nothing is absent
expect sprite Canvas/Menu/btnPlay is "shape:rounded 620 190 95"
expect sprite Canvas/Menu/Hero/cuerpo is cuerpo_1
expect colour Canvas/LogoPanel is 0.5568628 0.35686275 0.8392157 1
expect position Canvas/Menu/btnPlay is 0 -650 0
expect rotation Canvas/Menu/btnPlay is 0 0 0 1
expect count btnPlay is 1
expect count Nothing is 0
# the path rule: the first segment anywhere, then below it
expect text btnPlay/Text is Play
expect text Loading/percentText is 0%
# the whole tree and one branch of it, as start_scene.out holds them
print tree
print tree Canvas/Menu/btnPlay
expect log is ""
press Canvas/Menu/btnPlay
expect shown Canvas/Loading is shown
expect log is ""
# the loader opens the editor, whose controller starts on its first frame
await count ControlJuego is 1
frames 1
expect count btnPlay is 0
load Start
expect count btnPlay is 1
expect text Canvas/Menu/TitleCard/Title is Quilmera
quit
press never/reached
