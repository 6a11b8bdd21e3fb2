# The picker: preview from the strips and the slider, tinting the open part.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
press btnColor
expect shown panel_colorPicker is shown
# Main strip at its left end (red), shade strip near white: the product is a
# strong red of value 230/255. Slider 0: a grey of that value; 1: fully saturated.
slide colorPallete 0
slide colorPalleteDark 0.1
slide slider_sat 0
expect colour colorShow is 0.9019608 0.9019608 0.9019608 1
slide slider_sat 1
expect colour colorShow is 0.9019608 0.011764706 0 1
# A tap on a strip moves its handle there: the middle of the hue strip is cyan.
tap 540 1030
expect position colorPallete/colorPicker is 450 0 0
expect colour colorShow is 0 0.8901961 0.9019608 1
# Confirming stores the preview and closes the picker; the swatch tints the open part.
press btnAddColor
press btnColor
press panel_color/prefab_color/btnAplicar
expect colour cabelloFrente is 0 0.8901961 0.9019608 1
# With the eyes open a swatch tints the pupils, not the eyeballs.
press btnClose
press Btnojos
press btnColor
press panel_color/prefab_color/btnAplicar
expect colour pupila is 0 0.8901961 0.9019608 1
expect colour ojos is 1 1 1 1
shot picker-open.png
# A pink for the ears, then the tinted character with the picker closed.
press btnClose
press Btnorejas
press btnColor
slide colorPallete 0.9
slide slider_sat 0.4
slide colorPalleteDark 0
press btnAddColor
press btnColor
press panel_color/prefab_color/btnAplicar
press btnClose
frames 1
shot tinted-character.png
