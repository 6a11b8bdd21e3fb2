# The scene of characters: the rebuild at start, the body drag, the trash.
# Screen pixels: the scene point (x, y) is at (540 + x, 960 + y); the character
# container stands at (0, 230), the trash at (-430, -70).
# First start without a stored scene: no copy, the editor's own figure stays.
load Editor
frames 1
expect shown personajes is hidden
expect shown Canvas/campoPersonaje/personaje is shown
expect key personajesString_escena is absent
# A scene kept by an earlier run: Ana at (-200, 0), Bo at (200, 0), the beach.
store set personaje:Ana "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Ana</Name>\n  <Elementos />\n</Personaje>"
store set personaje:Bo "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Bo</Name>\n  <Elementos />\n</Personaje>"
store set personajes "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Bo</string>\n</ArrayOfString>"
store set personajesString_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Bo</string>\n</ArrayOfString>"
store set personajesVector3_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfVector3 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <Vector3>\n    <x>-200</x>\n    <y>0</y>\n    <z>0</z>\n  </Vector3>\n  <Vector3>\n    <x>200</x>\n    <y>0</y>\n    <z>0</z>\n  </Vector3>\n</ArrayOfVector3>"
store set fondo_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_4</string>"
# restart
# The rebuilt scene waits behind the editor's figure for the scene mode.
load Editor
press tienda/Card/btnClose
wait 1
expect shown personajes is hidden
expect shown Canvas/campoPersonaje/personaje is shown
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect shown personajes is shown
expect shown Canvas/campoPersonaje/personaje is hidden
expect position Ana is "-200 0 0"
expect position Bo is "200 0 0"
expect sprite fondo is fondo_4
print log
# A touch that begins beside Ana and moves over her does not move her.
touch down 40 1190
touch move 340 1190
touch move 380 1190
touch up 380 1190
expect position Ana is "-200 0 -1"
# A touch that begins on her and ends without moving shows and hides the
# trash and stores nothing.
touch down 340 1190
expect shown borrar1.1 is shown
touch up 340 1190
expect shown borrar1.1 is hidden
expect log is ""
# A drag stores the place relative to the container, z 0, in its own place
# of the map (Ana stays first).
touch down 340 1190
touch move 400 1250
touch move 440 1290
touch up 440 1290
expect position Ana is "-100 100 -1"
expect key personajesVector3_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfVector3 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <Vector3>\n    <x>-100</x>\n    <y>100</y>\n    <z>0</z>\n  </Vector3>\n  <Vector3>\n    <x>200</x>\n    <y>0</y>\n    <z>0</z>\n  </Vector3>\n</ArrayOfVector3>"
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Bo</string>\n</ArrayOfString>"
# Dropping Bo on the trash removes him on contact, before the touch ends;
# he stays in the gallery.
touch down 740 1190
touch move 400 1000
touch move 110 890
expect count Bo is 0
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
touch up 110 890
expect shown borrar1.1 is hidden
expect character Bo is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Bo</Name>\n  <Elementos />\n</Personaje>"
# After a restart Ana stands where she was dragged, Bo is gone.
# restart
load Editor
expect position Ana is "-100 100 0"
expect count Bo is 0
expect sprite fondo is fondo_4
