# The saved palette: first run, stored order, duplicates, deleting, restarts.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
# First run: an empty list is written and no swatch is shown.
expect key Colores_addded_new is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfColor xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"
expect count prefab_color is 1
# The same colour twice gives two swatches and two stored entries.
press BtncabelloFrente
press btnColor
slide colorPallete 0
slide slider_sat 1
press btnAddColor
expect shown panel_colorPicker is hidden
press btnColor
press btnAddColor
expect count prefab_color is 3
# The stored colour is the preview exactly, so deleting a swatch finds its entry;
# the other swatch and entry stay.
press btnColor
press panel_color/prefab_color/btnBorrar
frames 1
expect count prefab_color is 2
expect colour panel_color/prefab_color is 0.9019608 0.011764706 0 1
# Deleting is enabled only while the picker (tagged ColorPicker) is shown.
press btnClose
expect shown panel_colorPicker is hidden
# restart
load Editor
frames 1
# The remaining entry survives the restart.
expect count prefab_color is 2
expect colour panel_color/prefab_color is 0.9019608 0.011764706 0 1
# Stored red, green, blue show newest first: blue, green, red.
store set Colores_addded_new "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfColor><Color><r>1</r><g>0</g><b>0</b><a>1</a></Color><Color><r>0</r><g>1</g><b>0</b><a>1</a></Color><Color><r>0</r><g>0</g><b>1</b><a>1</a></Color></ArrayOfColor>"
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
press btnColor
# Deleting the first swatch each time uncovers the next in line.
expect colour panel_color/prefab_color is 0 0 1 1
press panel_color/prefab_color/btnBorrar
frames 1
expect colour panel_color/prefab_color is 0 1 0 1
press panel_color/prefab_color/btnBorrar
frames 1
expect colour panel_color/prefab_color is 1 0 0 1
