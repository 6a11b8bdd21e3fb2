# The reward screen's dimming fades in and out on its own while the card
# slides (shots for review: first frame, open, half closed).
load Editor
shot look-dialog-first-frame.png
wait 1
shot look-dialog-open.png
press tienda/Card/btnClose
wait 0.25
shot look-dialog-closing.png
wait 1
expect shown tienda is hidden
