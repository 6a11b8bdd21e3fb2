# The editor on a 540x960 screen (the window's size), for review: with no
# panel open the bar's categories as large labelled tiles, which open their
# category as the bar does; a panel open, four whole rows of options down to
# the screen's foot; the scene mode's tiles are its own categories.
# args: --screen 540x960
load Editor
frames 1
press tienda/Card/btnClose
wait 1
expect shown CategoryTiles is shown
expect text TilecabelloFrente/Name is "Front hair"
expect sprite TilecabelloFrente/Picture is botones_6
shot look-editor-540x960-none.png
press TilecabelloFrente
expect shown CategoryTiles is hidden
expect shown PANELcabelloFrente is shown
expect sprite BtncabelloFrente is fondo_3
shot look-editor-540x960.png
# The fourth row's first tile shows whole: its own colour just inside its
# left edge, halfway down (and the fifth row's top is below the foot).
press Btnboca
expect pixel 35 43 is "244 238 251"
# The letters panel fills the area too; a new character closes every panel.
press Btnletras
expect shown CategoryTiles is hidden
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
wait 1
expect shown CategoryTiles is shown
# In the scene mode the tiles are the scene bar's (its gallery list opens
# with it).
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
expect shown CategoryTiles is hidden
expect count TilecabelloFrente is 0
expect text Tileanimal/Name is "Animals"
