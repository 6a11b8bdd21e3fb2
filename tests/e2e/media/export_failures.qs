# Exports that cannot be written say so on the info panel, and the next
# one works: without the storage permission nothing is written; with the
# album's folder taken by a file the system's reason is shown.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
permission deny
press btnMenu
press btnMenupng
press btnExport2
expect text panelConfirmacion/Card/Panel/texto1 is "NOT PERMISSION FOR THIS"
expect text panelConfirmacion/Card/Panel/texto2 is "Go to your settings to set up storage permission"
press btnCerrar
wait 1
permission grant
shot data/pictures/Quilmera
press btnMenu
press btnMenusheet
expect text panelConfirmacion/Card/Panel/texto1 is "NOT SAVED"
expect shown panelConfirmacion is shown
press btnCerrar
wait 1
press btnMenu
press btnMenulayers
expect text panelConfirmacion/Card/Panel/texto1 is "NOT SAVED"
press btnCerrar
wait 1
expect picture pictures/Quilmera is "1080 1920"
# The size choice closes without writing anything.
press btnMenu
press btnMenupng
press panelExport/Card/btnClose
expect shown panelExport is hidden
