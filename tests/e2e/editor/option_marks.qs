# The open panel marks the worn option and gives the empty option its sign.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press Btnboca
frames 1
expect shown boca_none/None is shown
expect shown panelboca_0/None is hidden
expect sprite panelboca_46/Worn is worn
expect sprite panelboca_0/Worn is mascara
press panelboca_0/boca_0
frames 1
expect sprite panelboca_0/Worn is worn
expect sprite panelboca_46/Worn is mascara
press boca_none/boca_none
frames 1
expect sprite boca_none/Worn is worn
expect sprite panelboca_0/Worn is mascara
