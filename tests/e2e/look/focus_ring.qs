# The keyboard's focus ring (shots for review): on a round button of the
# editor, on an option of the grid, on a menu entry, on the name prompt's
# field with an input method's composition, and on the start scene's drawer.
wait 1.5
key tab
key tab
key return
frames 2
key tab
shot look-focus-start-drawer.png
key escape
frames 2
load Editor
frames 1
key escape
wait 1
key tab
key tab
key down
shot look-focus-round-button.png
# A touch puts the ring away; from the tab pressed, down into the options.
tap 540 1500
press BtncabelloFrente
frames 2
key down
key down
expect focus is cabelloFrente_10
shot look-focus-option.png
press btnMenu
frames 2
key tab
key down
key down
shot look-focus-menu-entry.png
key escape
wait 1
key ctrl+s
wait 0.3
key tab
key tab
preedit "はな"
shot look-focus-name-preedit.png
expect focus is inputNombre
