# The keyboard over the editor, its menu and its dialogs: Tab and the arrows
# move the focus over what a touch could reach (a dialog keeps it), Enter
# and Space press the focused control, Escape closes the top panel as its
# close button does, Ctrl+S saves, and a touch puts the ring away.
# args: --seed 7
load Editor
frames 1
# The reward screen opens on top: Tab stays on its card, Escape closes it.
expect shown tienda is shown
key tab
expect focus is btnClose
key escape
wait 1
expect shown tienda is hidden
expect focus is none
# The top bar, then down the column of round buttons on the right.
key tab
expect focus is btnMenu
key tab
expect focus is btnTienda
key down
expect focus is btnRandom
key down
expect focus is btnSave
key up
expect focus is btnRandom
# Space presses the dice (with --seed 7, a new mouth), Ctrl+Z takes it back.
expect sprite boca is boca_46
key space
expect sprite boca is boca_7
key ctrl+z
expect sprite boca is boca_46
# Enter on the menu button opens the menu; the arrows walk its entries.
key up
expect focus is btnTienda
key left
expect focus is btnMenu
key return
frames 2
expect shown panelMenu is shown
# The undo keys leave the character alone under the menu's shade.
key ctrl+y
expect sprite boca is boca_46
key tab
expect focus is btnClose
key down
expect focus is btnMenusave
key down
expect focus is btnMenuload
key down
expect focus is btnMenuBio
key escape
wait 1
expect shown panelMenu is hidden
key ctrl+y
expect sprite boca is boca_7
# The advert over the reward screen: Escape closes the advert first (as its
# close button does: skipped), then the reward screen.
press btnTienda
wait 1
press tienda/Card/cofre/Contenido/btnAnuncio
wait 0.5
expect shown panelAnuncio is shown
key escape
wait 1
expect shown panelAnuncio is hidden
expect shown tienda is shown
key escape
wait 1
expect shown tienda is hidden
# Ctrl+S saves as the save button does: the name prompt, which Enter
# answers from its field and Escape closes.
key ctrl+s
wait 0.3
expect shown panelConfirmar is shown
expect shown panelConfirmar/Card/inputNombre is shown
key tab
key tab
expect focus is inputNombre
commit Mia
key return
wait 3
expect text panelConfirmacion/Card/Panel/texto1 is "CHARACTER SAVED!"
key escape
wait 1
expect shown panelConfirmacion is hidden
# A touch puts the ring away (the focus goes with it).
key tab
tap 540 1300
expect focus is none
# Settings' language list over Settings: Escape closes the list alone (the
# ring goes back to the pill that opened it), then Settings.
press btnMenu
frames 2
press btnMenumusic
wait 1
expect shown panelSettings is shown
key shift+tab
expect focus is btnLanguage
key return
frames 2
expect shown panelLanguage is shown
key escape
wait 1
expect shown panelLanguage is hidden
expect shown panelSettings is shown
expect focus is btnLanguage
key escape
wait 1
expect shown panelSettings is hidden
