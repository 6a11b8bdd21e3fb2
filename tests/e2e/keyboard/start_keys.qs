# The keyboard on the start scene: Tab reaches Play and the menu button,
# Enter opens the drawer, Tab stays in it (its shade is no stop), Escape
# closes it as its close button does (the focus goes back to the menu
# button), and Enter on Play opens the editor.
wait 1.5
key tab
expect focus is btnPlay
key tab
expect focus is btnMenu
key return
frames 2
expect shown Canvas/Menu/panelMenu is shown
key tab
expect focus is btnCerrar
key down
expect focus is btnSonido
key shift+tab
expect focus is btnCerrar
key escape
frames 2
expect shown Canvas/Menu/panelMenu is hidden
# The ring goes back to the button that opened the drawer.
expect focus is btnMenu
key shift+tab
expect focus is btnPlay
key return
wait 3
expect shown Canvas/Menu/panelMenu is absent
