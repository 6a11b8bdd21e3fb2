# New characters put on the scene from the gallery stand at free places
# near the centre (the first at the container's origin), not on top of each
# other, and the stored scene keeps those places.
load Editor
store set personaje:Ana "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Ana</Name>\n  <Elementos />\n</Personaje>"
store set personaje:Bo "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Bo</Name>\n  <Elementos />\n</Personaje>"
store set personaje:Cy "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Cy</Name>\n  <Elementos />\n</Personaje>"
store set personajes "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Bo</string>\n  <string>Cy</string>\n</ArrayOfString>"
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
press AnaPanel/icon
press BoPanel/icon
press CyPanel/icon
expect position Ana is "0 0 0"
expect position Bo is "273 100 0"
expect position Cy is "-285 118 0"
expect key personajesVector3_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfVector3 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <Vector3>\n    <x>0</x>\n    <y>0</y>\n    <z>0</z>\n  </Vector3>\n  <Vector3>\n    <x>273</x>\n    <y>100</y>\n    <z>0</z>\n  </Vector3>\n  <Vector3>\n    <x>-285</x>\n    <y>118</y>\n    <z>0</z>\n  </Vector3>\n</ArrayOfVector3>"
shot placed.png
# restart
load Editor
expect position Bo is "273 100 0"
expect position Cy is "-285 118 0"
