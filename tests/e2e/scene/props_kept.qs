# Every change of the props layer is kept at once: a new text box, what is
# typed into it and a delete-mode tap survive a restart and a return to the
# scene mode, with no drag after them.
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
press Btnanimal
press panelanimal_3/animal_3
press Btnletras
press texto_2
type TextoDrag/InputTexto "See you at the beach!"
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect sprite TextoDrag is texto_2
expect text TextoDrag/InputTexto is "See you at the beach!"
expect count ObjetoDrag is 2
# Text typed after the restart, then the prop deleted in the delete mode
# (the text box moved first); leaving for the editor
# and coming back shows the same.
touch down 426 971
touch move 426 781
touch move 426 581
touch up 426 581
type TextoDrag/InputTexto "Or at the park?"
toggle tgDelete on
tap 540 1190
toggle tgDelete off
expect count ObjetoDrag is 1
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect text TextoDrag/InputTexto is "Or at the park?"
expect count ObjetoDrag is 1
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect text TextoDrag/InputTexto is "Or at the park?"
expect position TextoDrag is "-114 -609 -1"
expect count ObjetoDrag is 1
