# Play → the loader → the editor, and back with the editor's "Main menu": the logo stays
# hidden, there is still one intro controller and its music plays on.
# With the permission granted (the desktop's answer) nothing is asked. The
# music's playing time is the app time since the first frame: a restart
# would show as a smaller number.
expect log is ""
wait 1.1
press Canvas/Menu/btnPlay
expect shown Canvas/Loading is shown
expect text Canvas/Loading/Card/percentText is 0%
expect fill Canvas/Loading/Card/Bar/progressImage is 0
shot loader.png
await count ControlJuego is 1
frames 1
expect count introController is 1
expect sound introController is "playing 1.1666666"
shot editor.png
# back through the editor's own menu entry "Main menu"
press tienda/Card/btnClose
wait 1
# (what the editor logged as it started)
print log
press btnMenu
press btnMenuexit2
frames 1
expect shown LogoPanel is hidden
expect count introController is 1
expect sound introController is "playing 2.2333333"
frames 1
expect count introController is 1
expect log is ""
# the sound label names what the next press does
expect text TextS is "SOUND OFF"
