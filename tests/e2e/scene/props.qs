# Props and text boxes: made from the panels, stored at the moments they
# are, placed again after a restart, deleted by the trash and the delete mode.
# Screen pixels: the scene point (x, y) is at (540 + x, 960 + y); the props
# container stands at (0, 230), the trash at (-430, -70). Counts of "ObjetoDrag"
# include its template.
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect shown PanelPartesMulti is shown
# The first new picture prop stands at the container's origin, in front, and the
# stored list gains it at once.
press Btnanimal
press panelanimal_3/animal_3
expect position ObjetoDrag is "0 0 -1"
expect sprite ObjetoDrag is animal_3
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
# A new text box shows the pressed frame at a free place beside it and is stored at
# once, empty; what is typed into it is stored as it changes.
press Btnletras
press texto_2
expect position TextoDrag is "-114 -219 -1"
expect sprite TextoDrag is texto_2
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>-114</X>\n    <Y>11</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_2</TipoCuadro>\n    <Texto />\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
type TextoDrag/InputTexto "Hello there!"
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>-114</X>\n    <Y>11</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_2</TipoCuadro>\n    <Texto>Hello there!</Texto>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
# Dragging the text box (on top) rewrites the list with both.
touch down 426 971
touch move 486 921
touch move 526 881
touch up 526 881
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>-14</X>\n    <Y>-79</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_2</TipoCuadro>\n    <Texto>Hello there!</Texto>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
# A food and an extra beside them; the extra dragged onto the trash is missing
# from the list stored at that moment, though it is destroyed only later.
press Btncomida
press panelcomida_1/comida_1
press Btnextra
press panelextra_5/extra_5
touch down 303 1288
touch move 200 1000
touch move 110 890
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>-14</X>\n    <Y>-79</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_2</TipoCuadro>\n    <Texto>Hello there!</Texto>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>227</X>\n    <Y>313</Y>\n    <Name>comida_1</Name>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
touch up 110 890
expect count ObjetoDrag is 3
# restart
# After a restart the props stand where they were stored, the text box with
# its frame and text.
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect position TextoDrag is "-14 -309 -1"
expect sprite TextoDrag is texto_2
expect text TextoDrag/InputTexto is "Hello there!"
expect count ObjetoDrag is 3
expect position ObjetoDrag is "0 0 -1"
expect sprite ObjetoDrag is animal_3
# The delete mode: with the toggle on, a tap on a prop destroys it, and the
# list is stored without it at once.
toggle tgDelete on
tap 767 1273
expect count ObjetoDrag is 2
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>230</Y>\n    <Name>animal_3</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>-14</X>\n    <Y>-79</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_2</TipoCuadro>\n    <Texto>Hello there!</Texto>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
# A tap on a text box's text deletes the box too: in the delete mode its
# field does not take the tap.
tap 526 881
expect count TextoDrag is 1
toggle tgDelete off
# Stored names land in their category: "comida_4", an "animal", and a name
# with neither "animal" nor "comida" is an "extra"; "comida" + "Compra" + "_4" reads
# as that variant, which the catalogue lacks, so it is not placed (but kept).
store set drags_escena "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>-300</X>\n    <Y>400</Y>\n    <Name>comida_4</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>-300</X>\n    <Y>0</Y>\n    <Name>comidaCompra_4</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>400</Y>\n    <Name>animal_1</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>300</X>\n    <Y>400</Y>\n    <Name>extra_5</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>0</X>\n    <Y>-100</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_4</TipoCuadro>\n    <Texto>Hi!</Texto>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect count ObjetoDrag is 4
# A drag of the text box rewrites the list from what stands on the scene.
touch down 540 860
touch move 560 860
touch up 560 860
expect key drags_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfObjetoDragable xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <ObjetoDragable>\n    <X>-300</X>\n    <Y>400</Y>\n    <Name>comida_4</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>400</Y>\n    <Name>animal_1</Name>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>300</X>\n    <Y>400</Y>\n    <Name>extra_5</Name>\n  </ObjetoDragable>\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n    <X>20</X>\n    <Y>-100</Y>\n    <Name>TextoDrag</Name>\n    <TipoCuadro>texto_4</TipoCuadro>\n    <Texto>Hi!</Texto>\n  </ObjetoDragable>\n  <ObjetoDragable>\n    <X>-300</X>\n    <Y>0</Y>\n    <Name>comidaCompra_4</Name>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"
shot scene-props.png
