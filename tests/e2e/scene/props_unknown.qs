# A stored prop whose picture this version does not ship (a second food set)
# is not placed, but stays in the stored list at every rewrite and restart,
# after the props on the scene.
load Editor
store set drags_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>100</X>\n    <Y>300</Y>\n    <Name>comidaCompra_4</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect count ObjetoDrag is 2
expect sprite ObjetosDrag/ObjetoDrag is animal_3
press Btnextra
press panelextra_1/extra_1
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>227</X>\n    <Y>313</Y>\n    <Name>extra_1</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>100</X>\n    <Y>300</Y>\n    <Name>comidaCompra_4</Name>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect count ObjetoDrag is 3
touch down 767 1273
touch move 300 1000
touch move 110 890
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>100</X>\n    <Y>300</Y>\n    <Name>comidaCompra_4</Name>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
