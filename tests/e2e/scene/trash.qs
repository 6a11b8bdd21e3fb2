# The trash: it shows in the stage's bottom-left corner during a drag, is lit
# while the dragged object is over it, and takes only that object. Screen
# pixels: the scene point (x, y) is at (540 + x, 960 + y); the character
# container stands at (0, 230), the trash at (-430, -70).
# Ana stands right of the middle; Cy stands exactly where the trash shows.
load Editor
store set personaje:Ana "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Ana</Name>\n  <Elementos />\n</Personaje>"
store set personaje:Cy "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Cy</Name>\n  <Elementos />\n</Personaje>"
store set personajes "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Cy</string>\n</ArrayOfString>"
store set personajesString_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Cy</string>\n</ArrayOfString>"
store set personajesVector3_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfVector3 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <Vector3>\n    <x>200</x>\n    <y>0</y>\n    <z>0</z>\n  </Vector3>\n  <Vector3>\n    <x>-430</x>\n    <y>-300</y>\n    <z>0</z>\n  </Vector3>\n</ArrayOfVector3>"
store set fondo_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_4</string>"
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect colour borrar1.1 is "0.8784314 0.3529412 0.41960785 1"
# Picking Ana shows the trash over Cy: Cy stays on the scene and in the store.
touch down 740 1190
expect shown borrar1.1 is shown
frames 2
expect count Cy is 1
# Ana's body over the trash (her centre and the touch not on it) lights it;
# leaving takes the light away again.
touch move 500 1150
touch move 290 1110
expect colour borrar1.1 is "1 0.23 0.33 1"
shot trash-lit.png
touch move 740 1190
expect colour borrar1.1 is "0.8784314 0.3529412 0.41960785 1"
touch up 740 1190
expect count Ana is 1
expect count Cy is 1
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Cy</string>\n</ArrayOfString>"
# Cy, picked up where the trash shows, is not thrown away by the pick nor by
# moving off it; coming back onto it takes him.
touch down 110 890
touch move 300 890
touch up 300 890
expect count Cy is 1
touch down 300 890
touch move 200 890
touch move 110 890
expect count Cy is 0
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
touch up 110 890
expect shown borrar1.1 is hidden
# Ana dragged by her head: the touch reaching the trash takes her at once,
# before the touch ends; the light is gone with the trash.
touch down 740 1350
touch move 400 1100
touch move 110 900
expect count Ana is 0
expect shown borrar1.1 is hidden
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
touch up 110 900
