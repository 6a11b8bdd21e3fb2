# The colours-only dice: the unlocked colour categories take suggested
# colours, one for the linked hair, and every part stays; locks and the
# hair link are kept across a restart.
# args: --seed 3
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnRandom
press btnRandom
press BtncabelloFrente
press panel_curated/hairColours/swatch_2/btnAplicar
toggle lockorejas on
expect key editor_locked_categories is orejas
press Btnorejas
press panel_curated/skinTones/swatch_4/btnAplicar
press btnRandomColor
# The parts are those the dice dressed; the ears keep their tint.
expect sprite cabelloFrente is cabelloFrente_11
expect sprite orejas is orejas_13
expect colour orejas is 0.9372549 0.7490196 0.59607846 1
# The hair, brows and tail share one natural hair colour (copper); the pupils
# take an eye colour.
expect colour cabelloFrente is 0.72156864 0.38431373 0.18039216 1
expect colour cabelloAtras is 0.72156864 0.38431373 0.18039216 1
expect colour cejas is 0.72156864 0.38431373 0.18039216 1
expect colour cola is 0.72156864 0.38431373 0.18039216 1
expect colour pupila is 0.16470589 0.14117648 0.1882353 1
# A locked front hair keeps its tint, and the rest of the linked hair takes it
# (the brows tinted apart first, unlinked).
toggle lockcabelloFrente on
press Btncejas
toggle tgHairLink off
press panel_curated/pastels/swatch_0/btnAplicar
toggle tgHairLink on
expect colour cejas is 1 0.75686276 0.8392157 1
press btnRandomColor
expect colour cabelloFrente is 0.72156864 0.38431373 0.18039216 1
expect colour cejas is 0.72156864 0.38431373 0.18039216 1
expect colour cola is 0.72156864 0.38431373 0.18039216 1
expect key editor_locked_categories is cabelloFrente,orejas
shot locked-tab.png
# A drag that starts on a lock scrolls the bar and locks nothing.
touch down 298 733
touch move 200 733
touch move 100 733
touch up 100 733
frames 2
expect position PanelPartesEditor/PanelPartes is -198 0 0
expect shown lockojos/On is hidden
# A long press on a tab works its lock and opens nothing; a short tap opens it.
press Btnlentes
touch down 221 686
wait 0.6
touch up 221 686
frames 1
expect shown lockboca/On is shown
expect shown ScrollRectOpcionesboca is absent
expect key editor_locked_categories is boca,cabelloFrente,orejas
touch down 221 686
wait 0.6
touch up 221 686
frames 1
expect shown lockboca/On is hidden
tap 221 686
expect shown ScrollRectOpcionesboca is shown
expect shown lockboca/On is hidden
# restart
load Editor
frames 1
press tienda/Card/btnClose
wait 1
expect shown lockcabelloFrente/On is shown
expect shown lockorejas/On is shown
expect shown lockboca/On is hidden
press BtncabelloFrente
press cabelloFrente_3
press Btnorejas
press orejas_5
press btnRandom
press btnRandom
expect sprite cabelloFrente is cabelloFrente_3
expect sprite orejas is orejas_5
