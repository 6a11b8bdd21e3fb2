# Saved characters put on the scene from the gallery list, a composed scene
# shot over a packaged and an imported background, and the gallery's delete.
# Screen pixels: the scene point (x, y) is at (540 + x, 960 + y); both
# containers stand at (0, 230).
# data: pictures
load Editor
press tienda/Card/btnClose
wait 1
# Three saved characters, each dressed its own way; saving enters the scene
# mode with the gallery list open.
press BtncabelloFrente
press panelcabelloFrente_3/cabelloFrente_3
press BtncabelloAtras
press panelcabelloAtras_2/cabelloAtras_2
press Btnvestido
press panelvestido_1/vestido_1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press BtncabelloFrente
press panelcabelloFrente_12/cabelloFrente_12
press Btncamiseta
press panelcamiseta_4/camiseta_4
press Btnpantalon
press panelpantalon_2/pantalon_2
press Btngorro
press panelgorro_1/gorro_1
press btnSave
type inputNombre Bo
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press BtncabelloFrente
press panelcabelloFrente_20/cabelloFrente_20
press BtncabelloAtras
press panelcabelloAtras_7/cabelloAtras_7
press Btnsueter
press panelsueter_3/sueter_3
press Btnpantalon
press panelpantalon_5/pantalon_5
press Btnlentes
press panellentes_2/lentes_2
press btnSave
type inputNombre Cy
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
expect shown PanelPartesMulti is shown
# The icon puts a character at the container's origin and stores the scene;
# a second tap on the same icon does nothing.
print log
press AnaPanel/icon
expect position Ana is "0 0 0"
expect log is "Ana     Ana"
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
press AnaPanel/icon
expect count Ana is 1
expect log is ""
# Spread out: Ana left, then Bo right, then Cy stays in the middle.
touch down 540 1190
touch move 390 1190
touch move 240 1190
touch up 240 1190
press BoPanel/icon
touch down 540 1190
touch move 690 1190
touch move 840 1190
touch up 840 1190
press CyPanel/icon
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Bo</string>\n  <string>Cy</string>\n</ArrayOfString>"
# Two props and a text box, moved up out of the way (not onto the trash).
press Btnanimal
press panelanimal_0/animal_0
touch down 523 1562
touch move 386 1581
touch move 250 1600
touch up 250 1600
press Btncomida
press panelcomida_2/comida_2
touch down 523 1562
touch move 676 1581
touch move 830 1600
touch up 830 1600
press Btnletras
press texto_1
type TextoDrag/InputTexto "Hi friends!"
touch down 494 832
touch move 517 1131
touch move 540 1430
touch up 540 1430
expect position TextoDrag is "0 240 -1"
press Btnfondo
press panelfondo_5/fondo_5
shot scene-packaged.png
press fondo_none/fondo_none
pick pictures/small.png
shot scene-imported.png
# In the editor mode the copies are hidden; the list's icon of a character
# already on the scene makes no second copy and no second entry.
press Btnpersonaje
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press btnMenu
press btnMenuload
press AnaPanel/icon
expect count Ana is 1
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Bo</string>\n  <string>Cy</string>\n</ArrayOfString>"
# Deleting Bo from the gallery takes him off the scene and the stored scene.
press BoPanel/btnBorrar
press btnConfirmar
expect count Bo is 0
expect key personajesString_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n  <string>Cy</string>\n</ArrayOfString>"
