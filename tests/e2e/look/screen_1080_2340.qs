# The editor on a 1080x2340 screen, for review: bars reach the screen's
# edges; with no panel open the categories as tiles; a panel open, the grid
# takes the screen's extra height (six whole rows where 9:16 shows four).
# args: --screen 1080x2340
load Editor
frames 1
shot look-start-1080x2340.png
press tienda/Card/btnClose
wait 1
expect shown CategoryTiles is shown
shot look-editor-1080x2340-none.png
press BtncabelloFrente
shot look-editor-1080x2340.png
press Btnboca
# the sixth row's first tile, just inside its left edge, halfway down
expect pixel 70 183 is "244 238 251"
