# On a portrait screen taller than the backgrounds are drawn for (9:19.5),
# the bedroom's floor lies under the scene's bar: characters and props then
# stand just above the bar, in view, side by side as on the floor.
# args: --screen 1080x2340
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
press Btnfondo
press panelfondo_0/fondo_0
frames 1
press Btnpersonaje
press AnaPanel/icon
press BoPanel/icon
press CyPanel/icon
press Btnanimal
press panelanimal_3/animal_3
expect position Ana is "0 -52 0"
expect position Bo is "308 -52 0"
expect position Cy is "-308 -52 0"
shot three-above-the-bar.png
