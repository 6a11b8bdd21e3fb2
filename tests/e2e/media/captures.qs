# Gallery captures: numbered from 0 on a fresh data folder, the number kept
# across restarts; the upper band's size; a refused permission saves nothing.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
expect key fotosPersonajes is absent
press btnFoto
expect shown objetosItems is shown
expect text objetosItems/textomostrar is "Please wait, do not touch any button"
expect shown PanelPrincipal is hidden
wait 2.1
expect shown objetosItems is hidden
expect shown PanelPrincipal is shown
expect text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
expect text panelConfirmacion/Card/Panel/texto2 is "Save direction:Quilmera"
press btnCerrar
wait 1
press btnFoto
wait 2.1
press btnCerrar
wait 1
# A 1080 x 1920 screen gives a band of 1080 x 1332.
expect picture pictures/Quilmera/capture0.JPG is "1080 1332"
expect picture pictures/Quilmera/capture1.JPG is "1080 1332"
expect key fotosPersonajes is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">2</int>"
# restart
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnFoto
wait 2.1
shot capture-done.png
press btnCerrar
wait 1
expect picture pictures/Quilmera/capture2.JPG is "1080 1332"
expect key fotosPersonajes is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">3</int>"
# Without the storage permission nothing is saved, and the panel says so;
# the number still moves on.
permission deny
press btnFoto
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is "NOT PERMISSION FOR THIS"
expect text panelConfirmacion/Card/Panel/texto2 is "Go to your settings to set up storage permission"
expect picture pictures/Quilmera/capture3.JPG is none
print files
