# The menu and the small handlers: settings and terms, the bio panel and the
# bio display's toggle, the reward screen, entering the scene mode, leaving.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
expect shown panelMenu is shown
press panelMenu/Card/btnClose
expect shown panelMenu is hidden
press btnMenu
press btnMenumusic
expect shown panelSettings is shown
expect shown panelMenu is hidden
press btnTerms
expect shown panelSettings is hidden
expect shown termsOfService is shown
press termsOfService/Card/btnClose
wait 1
# The bio: filled from the record, saved back into it, shown beside the character.
press btnMenu
press btnMenuBio
expect shown infoBio is shown
expect text InputName is ""
type InputName Mika
type InputAge 17
type InputLikes "strawberry milk"
type InputDislikes rain
type InputSummary "A witch in training."
press btnGuardarBio
wait 1
expect shown infoBio is hidden
expect text btnOcultar/Text is SHOW
press btnOcultar
expect shown bio is shown
expect text btnOcultar/Text is HIDE
expect text bio/txtBio is "Mika\nAge: 17\nLikes: strawberry milk\nDislikes: rain\nA witch in training.\n"
shot editor-bio.png
press btnOcultar
expect shown bio is hidden
expect text btnOcultar/Text is SHOW
press btnMenu
press btnMenuBio
expect text InputLikes is "strawberry milk"
wait 0.3
shot editor-bio-panel.png
press infoBio/Card/btnClose
wait 1
# The bio's name is the save's name: no prompt.
press btnSave
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is "CHARACTER SAVED!"
expect key personajes is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Mika</string>\n</ArrayOfString>"
# "exit" asks first; confirming shows the scene with its stored background and
# opens the list.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press Btnfondo
press panelfondo_4/fondo_4
press btnMenu
press btnMenuexit
expect text panelConfirmar/Card/Panel/texto1 is "ARE YOU SURE?"
expect text panelConfirmar/Card/Panel/texto2 is "You will lose your character if you did not save."
expect shown inputNombre is hidden
press btnConfirmar
expect shown PanelPartesMulti is shown
expect shown personaje is hidden
expect shown ScrollRectOpcionespersonaje is shown
expect sprite fondo is fondo_4
wait 1
expect shown panelConfirmar is hidden
# The reward screen hides the character area.
press btnTienda
expect shown tienda is shown
expect shown campoPersonaje is hidden
press tienda/Card/btnClose
wait 1
# "Main menu" leaves for the start scene.
press btnMenu
press btnMenuexit2
frames 1
expect text Canvas/Title is Quilmera
expect count ControlJuego is 0
