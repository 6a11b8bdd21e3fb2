# Typing with the keyboard in a text field: an input method's composition
# shows at the caret (underlined) without entering the text until it is
# committed, Ctrl+V pastes and Ctrl+C copies the field's text.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnSave
key tab
key tab
expect focus is inputNombre
preedit "あい"
expect preedit inputNombre is "あい"
expect text inputNombre is ""
shot typing-preedit-empty.png
commit "愛"
expect preedit inputNombre is none
expect text inputNombre is "愛"
# A composition after text: the text stays as it is while composing.
preedit "ちゃん"
expect text inputNombre is "愛"
shot typing-preedit-after-text.png
preedit ""
expect preedit inputNombre is none
expect text inputNombre is "愛"
clipboard set "Mia"
key ctrl+v
expect text inputNombre is "愛Mia"
clipboard set ""
key ctrl+c
expect clipboard is "愛Mia"
# Leaving the field ends a composition in progress.
preedit "x"
key tab
expect focus is btnConfirmar
expect preedit inputNombre is none
expect text inputNombre is "愛Mia"
