# The hair as one: a tint for the front hair, the back hair or the eyebrows
# goes to all three and the tail; the tail's own tint stays on the tail;
# unlinked, a tint goes to its part alone. The choice survives a restart.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
expect shown tgHairLink is hidden
press BtncabelloAtras
expect shown tgHairLink is shown
expect shown tgHairLink/On is shown
press panel_curated/hairColours/swatch_5/btnAplicar
expect colour cabelloAtras is 0.627451 0.2627451 0.16470589 1
expect colour cabelloFrente is 0.627451 0.2627451 0.16470589 1
expect colour cejas is 0.627451 0.2627451 0.16470589 1
expect colour cola is 0.627451 0.2627451 0.16470589 1
expect colour orejas is 1 1 1 1
shot whole-hair-one-tint.png
# The HSB picker's live tint follows the link as well.
press btnColor
touch down 400 220
touch up 400 220
press btnClose
expect colour cabelloFrente is 0.5 0 0 1
expect colour cejas is 0.5 0 0 1
# The tail alone: the hair keeps its tint, and no chain shows.
press Btncola
expect shown tgHairLink is hidden
press panel_curated/hairColours/swatch_0/btnAplicar
expect colour cola is 0.9490196 0.9019608 0.78431374 1
expect colour cabelloFrente is 0.5 0 0 1
# Unlinked, the eyebrows take a pastel on their own.
press Btncejas
toggle tgHairLink off
expect key colour_hair_linked is 0
press panel_curated/pastels/swatch_0/btnAplicar
expect colour cejas is 1 0.75686276 0.8392157 1
expect colour cabelloFrente is 0.5 0 0 1
expect colour cabelloAtras is 0.5 0 0 1
# restart
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
expect shown tgHairLink/On is hidden
press panel_curated/hairColours/swatch_0/btnAplicar
expect colour cabelloFrente is 0.9490196 0.9019608 0.78431374 1
expect colour cejas is 1 1 1 1
# Linked again, the next tint is shared.
toggle tgHairLink on
expect key colour_hair_linked is 1
press panel_curated/pastels/swatch_0/btnAplicar
expect colour cejas is 1 0.75686276 0.8392157 1
expect colour cabelloAtras is 1 0.75686276 0.8392157 1
