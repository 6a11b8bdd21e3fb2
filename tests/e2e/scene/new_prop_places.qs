# New props and speech bubbles stand at free places near the centre, like
# new characters: with Ana at the container's origin, three props and two
# bubbles added one after another each take a place of their own, clear of
# her box (308 x 504 around (0, 230)) and of each other, and are stored there.
load Editor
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
press AnaPanel/icon
press Btnanimal
press panelanimal_3/animal_3
press Btncomida
press panelcomida_1/comida_1
press Btnletras
press texto_2
press Btnextra
press panelextra_5/extra_5
press Btnletras
press texto_4
expect position Ana is "0 0 0"
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>-256</X>\n    <Y>82</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>300</X>\n    <Y>164</Y>\n    <Name>comida_1</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>-19</X>\n    <Y>636</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_2</TipoCuadro>\n    <Texto />\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>-329</X>\n    <Y>459</Y>\n    <Name>extra_5</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>-46</X>\n    <Y>-128</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_4</TipoCuadro>\n    <Texto />\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
shot new-props.png

