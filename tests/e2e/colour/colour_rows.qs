# The colours under the options grid: suggested rows for the open colour
# category and the saved palette, each swatch tinting the open part with the
# picker closed; other categories show none of it.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
expect shown ColourRows is hidden
press Btnboca
expect shown ColourRows is hidden
# Ears: skin tones from very light to very dark, then pastels.
press Btnorejas
expect shown ColourRows is shown
expect shown panel_curated/skinTones is shown
expect shown panel_curated/pastels is shown
expect shown panel_curated/hairColours is absent
expect shown panel_curated/skinTones/swatch_13 is shown
expect colour panel_curated/skinTones/swatch_0 is 1 0.94509804 0.9098039 1
expect colour panel_curated/skinTones/swatch_13 is 0.27058825 0.15686275 0.105882354 1
press panel_curated/skinTones/swatch_13/btnAplicar
expect colour orejas is 0.27058825 0.15686275 0.105882354 1
# Suggested swatches have no delete cross.
expect shown panel_curated/skinTones/swatch_0/btnBorrar is hidden
# Hair: natural hair colours; eyes: eye colours, going to the pupils.
press BtncabelloFrente
expect shown panel_curated/hairColours is shown
expect shown panel_curated/skinTones is absent
press Btnojos
expect shown panel_curated/eyeColours is shown
expect shown panel_curated/hairColours is absent
press panel_curated/eyeColours/swatch_5/btnAplicar
expect colour pupila is 0.24705882 0.49803922 0.7882353 1
expect colour ojos is 1 1 1 1
# The options grid ends above the rows: its first row stays where it was.
tap 297 573
expect sprite ojos is ojos_1
# The saved row: empty at first, then the colour just added, newest first,
# applied with the picker closed.
expect shown SavedRow/Hint is shown
press btnColor
slide colorPallete 0
slide slider_sat 1
press btnAddColor
press btnColor
slide colorPallete 0.5
press btnAddColor
expect shown panel_colorPicker is hidden
frames 1
expect shown SavedRow/Hint is hidden
expect colour panel_colorRow/swatch_0 is 0 0.8901961 0.9019608 1
expect colour panel_colorRow/swatch_1 is 0.9019608 0.011764706 0 1
expect shown panel_colorRow/swatch_0/btnBorrar is hidden
press panel_colorRow/swatch_1/btnAplicar
expect colour pupila is 0.9019608 0.011764706 0 1
# Deleting in the picker's palette takes the swatch off the row too.
press btnColor
press panel_color/prefab_color/btnBorrar
press btnClose
frames 1
expect colour panel_colorRow/swatch_0 is 0.9019608 0.011764706 0 1
expect shown panel_colorRow/swatch_1 is absent
expect count prefab_color is 2
shot colour-rows.png
