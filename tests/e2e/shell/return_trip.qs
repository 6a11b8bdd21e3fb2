# Play → the loader → the editor, and back with the editor's "Main menu": the logo stays
# hidden, there is still one intro controller and its music plays on.
# With the permission granted (the desktop's answer) nothing is asked.
expect log is ""
wait 1.1
press Canvas/Menu/btnPlay
expect shown Canvas/Loading is shown
expect text Canvas/Loading/Card/percentText is 0%
expect fill Canvas/Loading/Card/Bar/progressImage is 0
shot loader.png
frames 4
expect count ControlJuego is 1
expect count introController is 1
expect sound introController is "playing 1.2"
shot editor.png
# the editor logs its data folder as it starts
print log
# back through the editor's own menu entry "Main menu"
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit2
frames 1
expect shown LogoPanel is hidden
expect count introController is 1
expect sound introController is "playing 2.2666667"
frames 1
expect count introController is 1
expect log is ""
# the sound label names what the next press does
expect text TextS is "SOUND OFF"
