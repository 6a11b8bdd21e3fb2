# The open panel marks the worn option and gives the empty option its sign.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press Btnboca
frames 1
expect shown boca_none/None is shown
expect shown panelboca_0/None is hidden
expect shown panelboca_46/Worn is shown
expect shown panelboca_0/Worn is hidden
press panelboca_0/boca_0
frames 1
expect shown panelboca_0/Worn is shown
expect shown panelboca_46/Worn is hidden
press boca_none/boca_none
frames 1
expect shown boca_none/Worn is shown
expect shown panelboca_0/Worn is hidden
