# Editor start-up on a fresh install: the reward screen over the editor, the
# props layer hidden, the figure in its designed look, nothing stored.
load Editor
frames 1
expect shown tienda is shown
expect shown ObjetosDrag is hidden
expect shown campoPersonaje is shown
expect sprite cabelloFrente is cabelloFrente_40
expect shown btngirar is hidden
# The position buttons wait for a category that has a position.
expect shown pposicion is hidden
# Scene objects other commands find by name.
expect text btnOcultar/Text is SHOW
expect count Fondo is 1
expect count fondo is 1
expect key personajesString_escena is absent
expect key fondo_escena is absent
expect key drags_escena is absent
shot editor-start.png
