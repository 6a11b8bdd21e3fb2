# The palette and a saved character's tints survive a restart.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
press btnColor
slide colorPallete 0.8
slide slider_sat 0.6
press btnAddColor
press btnColor
press panel_color/prefab_color/btnAplicar
press btnClose
press Btnorejas
press btnColor
touch down 250 370
touch up 250 370
press btnClose
expect colour cabelloFrente is 0.7882353 0.36078432 0.9019608 1
expect colour orejas is 1 0.5 0.5 1
press btnSave
type inputNombre Mika
press btnConfirmar
wait 2.1
# restart
load Editor
frames 1
expect count prefab_color is 2
expect colour panel_color/prefab_color is 0.7882353 0.36078432 0.9019608 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuload
press MikaPanel/btnCargar
expect colour cabelloFrente is 0.7882353 0.36078432 0.9019608 1
expect colour orejas is 1 0.5 0.5 1
