# The picker's colour code, clipboard and eyedropper, with the figure raised
# into view above the card while it is open.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
press btnColor
expect position campoPersonaje is 0 -436 0
expect shown lblHue is shown
expect shown lblShade is shown
expect shown lblSaturation is shown
# The field shows the preview's code; a typed code tints the open part (and
# the linked hair) and becomes the preview, which "Add" keeps.
expect text inputHex is "#73E5E6"
type inputHex "#3366cc"
expect colour colorShow is 0.2 0.4 0.8 1
expect colour cabelloFrente is 0.2 0.4 0.8 1
expect colour cejas is 0.2 0.4 0.8 1
expect shown HexBox/Invalid is hidden
# The short form doubles each digit.
type inputHex "#abc"
expect colour cabelloFrente is 0.6666667 0.73333335 0.8 1
# Text that is no code is refused: the field is marked, nothing changes.
type inputHex "#12345g"
expect shown HexBox/Invalid is shown
expect colour cabelloFrente is 0.6666667 0.73333335 0.8 1
expect colour colorShow is 0.6666667 0.73333335 0.8 1
type inputHex "blue"
expect shown HexBox/Invalid is shown
type inputHex "  #FF8000 "
expect shown HexBox/Invalid is hidden
expect colour cabelloFrente is 1 0.5019608 0 1
# Copy puts the last good code on the clipboard.
press btnCopyHex
expect clipboard is "#FF8000"
# Ctrl+V into the focused field: the pasted code after the one shown counts.
clipboard set "#00ff80"
tap 422 660
expect focus is inputHex
key ctrl+v
expect text inputHex is "#00ff80"
expect colour cabelloFrente is 0 1 0.5019608 1
# Moving a strip shows its code in the field.
slide colorPallete 0
slide slider_sat 1
expect text inputHex is "#E60300"
press btnAddColor
expect colour panel_color/prefab_color is 0.9019608 0.011764706 0 1
expect position campoPersonaje is 0 -645 0
# The eyedropper: with the hair black, a touch on it gives the ears black.
press btnColor
type inputHex "#000000"
press btnClose
press Btnorejas
press btnColor
toggle tgEyedropper on
shot picker-with-figure.png
# A touch off the figure takes nothing and leaves the dropper on.
tap 200 1350
expect shown tgEyedropper/On is shown
expect colour orejas is 1 1 1 1
# Closing the picker switches the dropper off.
press btnClose
press btnColor
expect shown tgEyedropper/On is hidden
toggle tgEyedropper on
tap 540 1630
expect colour orejas is 0 0 0 1
expect colour colorShow is 0 0 0 1
expect text inputHex is "#000000"
expect shown tgEyedropper/On is hidden
press btnClose
frames 1
shot eyedropper.png
