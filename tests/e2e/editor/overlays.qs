# Closing overlays: the reward screen plays its closing animation and is
# hidden 0.7 seconds later, restoring the plain view.
load Editor
frames 1
expect shown tienda is shown
press tienda/Card/btnClose
wait 0.5
expect shown tienda is shown
wait 0.3
expect shown tienda is hidden
expect shown campoPersonaje is shown
expect shown ObjetosDrag is shown
expect shown botones is shown
print log
