# Undo and redo in the scene mode, over each kind of change: each change,
# its undo (the stored state goes back too), its redo, and undo past the
# first change doing nothing. Screen pixels: the scene point (x, y) is at
# (540 + x, 960 + y); the character container and the props layer stand at
# (0, 230), the trash at the stage's lower left (-430, -70).
store set personaje:Ana "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Ana</Name>\n  <Elementos />\n</Personaje>"
store set personajes "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect shown btnUndoScene is shown
expect shown btnRedoScene is shown
# Nothing to undo or redo yet: both buttons are faded (and take no taps).
expect colour btnUndoScene/Icon is "1 1 1 0.35"
expect colour btnRedoScene/Icon is "1 1 1 0.35"
# Place: Ana from the gallery list.
press AnaPanel/icon
frames 1
expect shown Ana is shown
expect colour btnUndoScene/Icon is "1 1 1 1"
press btnUndoScene
frames 1
expect count Ana is 0
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
press btnRedoScene
frames 1
expect position Ana is "0 0 0"
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
# Move: one drag is one step, whatever the frames between.
touch down 540 1190
touch move 600 1250
touch move 640 1290
touch move 700 1290
touch up 700 1290
frames 1
expect position Ana is "160 100 -1"
press btnUndoScene
expect position Ana is "0 0 0"
press btnRedoScene
expect position Ana is "160 100 0"
expect key personajesVector3_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfVector3 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <Vector3>\n    <x>160</x>\n    <y>100</y>\n    <z>0</z>\n  </Vector3>\n</ArrayOfVector3>"
# A trash drop: Ana dragged onto the trash leaves on contact; the bar offers
# the undo, which brings her back where the drag began.
expect shown panelUndo is hidden
touch down 700 1290
touch move 400 1100
touch move 110 890
expect count Ana is 0
touch up 110 890
frames 1
expect shown panelUndo is shown
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
shot scene-undo-bar.png
press btnUndoBar
frames 1
expect shown panelUndo is hidden
expect position Ana is "160 100 0"
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
# A new prop, and a text box typed into: the typing is one step of its own.
press Btnanimal
press panelanimal_3/animal_3
frames 1
press Btnletras
press texto_2
frames 1
type TextoDrag/InputTexto "Hel"
frames 1
type TextoDrag/InputTexto "Hello"
frames 1
type TextoDrag/InputTexto "Hello there!"
frames 1
press btnUndoScene
frames 1
expect text TextoDrag/InputTexto is ""
expect count TextoDrag is 2
expect sprite ObjetosDrag/ObjetoDrag is animal_3
press btnRedoScene
frames 1
expect text TextoDrag/InputTexto is "Hello there!"
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>-168</X>\n    <Y>200</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>125</X>\n    <Y>-37</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_2</TipoCuadro>\n    <Texto>Hello there!</Texto>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
# The typing, the box itself, then the prop.
press btnUndoScene
press btnUndoScene
press btnUndoScene
frames 1
expect count TextoDrag is 1
expect count ObjetoDrag is 1
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
press btnRedoScene
press btnRedoScene
press btnRedoScene
frames 1
expect text TextoDrag/InputTexto is "Hello there!"
# The delete mode's tap on the text box.
toggle tgDelete on
tap 665 923
toggle tgDelete off
frames 1
expect count TextoDrag is 1
press btnUndoScene
frames 1
expect text TextoDrag/InputTexto is "Hello there!"
# A background.
press Btnfondo
press panelfondo_3/fondo_3
frames 1
expect sprite fondo is fondo_3
press btnUndoScene
frames 1
expect sprite fondo is none
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
press btnRedoScene
frames 1
expect sprite fondo is fondo_3
# The keys do the same in the scene mode.
key ctrl+z
expect sprite fondo is none
key ctrl+shift+z
expect sprite fondo is fondo_3
# Undone back to the start (the background, the typing, the box, the prop,
# the move, the placing): nothing more to take back.
press btnUndoScene
press btnUndoScene
press btnUndoScene
press btnUndoScene
press btnUndoScene
press btnUndoScene
frames 1
expect colour btnUndoScene/Icon is "1 1 1 0.35"
key ctrl+z
key ctrl+z
expect count Ana is 0
expect count TextoDrag is 1
expect count ObjetoDrag is 1
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
