# A stored palette that does not read: an empty grid and a log line; the
# stored value stays as it was and the rest of the editor works (a long one
# that reads: palette_long.qs).
store set Colores_addded_new "<ArrayOfColor><Color><r>red</r></Color>"
load Editor
frames 1
expect count prefab_color is 1
expect key Colores_addded_new is "<ArrayOfColor><Color><r>red</r></Color>"
press tienda/Card/btnClose
wait 1
press Btnojos
press ojos_5
expect sprite ojos is ojos_5
# expect-stderr: stored palette could not be read, starting with an empty palette
