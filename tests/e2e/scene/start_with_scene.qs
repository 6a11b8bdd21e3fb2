# With a stored scene the editor still opens on its own figure and record:
# the scene's characters, props and background wait for the scene mode, so
# dressing shows on the figure being edited and a save asks for a name
# instead of replacing the character placed last with what is not shown.
# The background stays: the editor and the scene share it.
load Editor
press tienda/Card/btnClose
wait 1
press Btnojos
press panelojos_3/ojos_3
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press AnaPanel/icon
press Btnanimal
press panelanimal_3/animal_3
press Btnfondo
press panelfondo_4/fondo_4
# restart
load Editor
press tienda/Card/btnClose
wait 1
expect shown personajes is hidden
expect shown Canvas/campoPersonaje/personaje is shown
expect count ObjetoDrag is 1
expect sprite fondo is fondo_4
press Btnojos
press panelojos_5/ojos_5
expect sprite Canvas/campoPersonaje/personaje/ojos is ojos_5
expect sprite Ana/ojos is ojos_3
press btnSave
expect text panelConfirmar/Card/Panel/texto1 is "ARE YOU SURE?"
expect text panelConfirmar/Card/Panel/texto2 is "give your character a name:"
press panelConfirmar/Card/btnClose
wait 1
# The scene mode shows the stored scene as it was.
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect shown Ana is shown
expect sprite Ana/ojos is ojos_3
expect sprite ObjetoDrag is animal_3
expect sprite fondo is fondo_4
expect shown Canvas/campoPersonaje/personaje is hidden
