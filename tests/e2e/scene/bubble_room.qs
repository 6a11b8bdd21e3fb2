# A speech bubble takes 80 characters: while it is typed into, it says how
# much room is left, and a longer text ends before the word that would not
# fit instead of being cut inside it.
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
press Btnletras
press texto_1
expect text TextoDrag/RoomLeft is ""
tap 540 1204
expect focus is InputTexto
expect text TextoDrag/RoomLeft is "80 characters left"
type TextoDrag/InputTexto "Meet me at the beach at noon, and bring the big red umbrella with you!"
frames 1
expect text TextoDrag/RoomLeft is "10 characters left"
shot bubble-room.png
type TextoDrag/InputTexto "Meet me at the beach at noon, and bring the big red umbrella with you, please, Ana!"
expect text TextoDrag/InputTexto is "Meet me at the beach at noon, and bring the big red umbrella with you, please,"
frames 1
expect text TextoDrag/RoomLeft is "2 characters left"
