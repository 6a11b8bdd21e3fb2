# Editor start-up on a fresh install: the reward screen over the editor, the
# props layer hidden, the figure in its designed look, nothing stored.
load Editor
frames 1
expect shown tienda is shown
expect shown ObjetosDrag is hidden
expect shown campoPersonaje is shown
expect sprite cabelloFrente is cabelloFrente_40
expect shown btngirar is hidden
expect key personajesString_escena is absent
expect key fondo_escena is absent
expect key drags_escena is absent
shot editor-start.png
