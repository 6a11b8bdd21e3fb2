# Characters and props put on the scene stand on the background's floor
# line: on the bedroom (fondo_0, feet at row 515 of its 960, a scene height
# of -30 on the 1080 x 1920 screen) three characters stand side by side with
# their feet on it and an animal beside them, and are stored there. The
# platform oval under the figure shows only where the background has no
# floor: none chosen, a pattern (fondo_3). Choosing another background
# moves nobody.
load Editor
store set personaje:Ana "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Ana</Name>\n  <Elementos />\n</Personaje>"
store set personaje:Bo "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Bo</Name>\n  <Elementos />\n</Personaje>"
store set personaje:Cy "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <X>0</X>\n  <Y>0</Y>\n  <Name>Cy</Name>\n  <Elementos />\n</Personaje>"
store set personajes "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Bo</string>\n  <string>Cy</string>\n</ArrayOfString>"
# restart
load Editor
press tienda/Card/btnClose
wait 1
expect shown Canvas/campoPersonaje/Stage is shown
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
press Btnfondo
press panelfondo_3/fondo_3
frames 1
expect shown Canvas/campoPersonaje/Stage is shown
press panelfondo_0/fondo_0
frames 1
expect shown Canvas/campoPersonaje/Stage is hidden
press Btnpersonaje
press AnaPanel/icon
press BoPanel/icon
press CyPanel/icon
press Btnanimal
press panelanimal_3/animal_3
expect position Ana is "0 -58 0"
expect position Bo is "308 -58 0"
expect position Cy is "-308 -58 0"
expect key personajesVector3_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfVector3 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <Vector3>\n    <x>0</x>\n    <y>-58</y>\n    <z>0</z>\n  </Vector3>\n  <Vector3>\n    <x>308</x>\n    <y>-58</y>\n    <z>0</z>\n  </Vector3>\n  <Vector3>\n    <x>-308</x>\n    <y>-58</y>\n    <z>0</z>\n  </Vector3>\n</ArrayOfVector3>"
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>341</X>\n    <Y>43</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
wait 0.5
shot three-on-the-floor.png
press Btnfondo
press panelfondo_3/fondo_3
frames 1
expect shown Canvas/campoPersonaje/Stage is shown
expect position Ana is "0 -58 0"
expect position Cy is "-308 -58 0"
