# An icon always shows its character's look: a save left before its icon was
# taken (a quit or kill inside the 2 seconds) leaves the old icon, which the
# next start finds stamped for another record and removes; the character's
# icon is made again from its figure when it is next opened. A character
# deleted and saved again under its name never shows the old icon.
# expect-stderr: icon of "Ana" shows another look than its record: removed, made again when the character is next opened
# expect-stderr: icon of "Ana" made again from its figure
load Editor
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
expect picture files/%41na.JPG is "1024 1024"
press btnMenu
press btnMenuload
press AnaPanel/btnCargar
press Btnboca
press panelboca_4/boca_4
press btnSave
press btnConfirmar
# The record is stored; the run ends before the icon is taken.
expect shown panelConfirmar is hidden
# restart
load Editor
press tienda/Card/btnClose
wait 1
expect picture files/%41na.JPG is none
press btnMenu
press btnMenuload
press AnaPanel/btnCargar
expect sprite boca is boca_4
wait 0.5
shot stale-icon-remade.png
expect picture files/%41na.JPG is "1024 1024"
# restart
load Editor
press tienda/Card/btnClose
wait 1
# The remade icon is stamped for the record: it stays.
expect picture files/%41na.JPG is "1024 1024"
