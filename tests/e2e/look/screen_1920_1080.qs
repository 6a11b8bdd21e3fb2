# The editor on a 1920x1080 screen, for review: two columns, the figure and
# its tools at the left, the categories and the options over the rest, with
# no panel open (the categories as tiles) and with one.
# args: --screen 1920x1080
load Editor
frames 1
shot look-start-1920x1080.png
press tienda/Card/btnClose
wait 1
expect shown CategoryTiles is shown
shot look-editor-1920x1080-none.png
press BtncabelloFrente
shot look-editor-1920x1080.png
# Below the figure the left column is the editor's ground; the options
# reach the right column's foot.
expect pixel 300 20 is "251 233 239"
expect pixel 1900 300 is "255 255 255"
# The first tile of the grid stands at the right column's top left, under the bar.
expect pixel 635 945 is "244 238 251"
# The colour picker's card stands in the options column, the figure as it
# is beside it.
press btnColor
wait 1
expect shown panel_colorPicker is shown
shot look-picker-1920x1080.png
