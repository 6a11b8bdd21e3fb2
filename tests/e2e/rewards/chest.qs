# The daily chest: free on a fresh install, a prize of the table, locked for
# 24 hours with its countdown, "SORRY!" while locked, and the state kept
# across a restart.
# args: --seed 7 --clock 2026-05-01T10:00:00
load Editor
frames 2
expect text textoMonedas is 100
expect text chestTimer is "GET FOR FREE!"
expect text price is 00
press btnCofre
press btnComprar
wait 1.1
expect shown panelCofre is shown
expect text panelCofre/Card/texto1 is Congratulations!
# The prize picture is the catalogue's coin.
expect sprite ImageChest is moneda
expect text panelCofre/Card/texto2 is "You won 10 Coins!"
expect text coinsAnimacion/Text is +10
expect text textoMonedas is 110
expect key Monedas is 110
expect text price is 30
expect text chestTimer is 23H59m59s
# Pressing again at once: locked, no credit.
press panelCofre/Card/btnClose
wait 1
press btnComprar
wait 1.1
expect text panelConfirmacion/Card/Panel/texto1 is SORRY!
expect text panelConfirmacion/Card/Panel/texto2 is "Comeback tomorrow to unlock another chest!."
expect text textoMonedas is 110
# An hour later the countdown has moved; setting the clock back a day neither
# frees the chest nor lengthens the wait past 24 hours.
press panelConfirmacion/Card/btnCerrar
wait 1
clock +3600
frames 1
expect text chestTimer is 22H59m56s
clock -86400
frames 1
expect text price is 30
expect text chestTimer is 24H00m00s
# restart
load Editor
frames 2
expect text textoMonedas is 110
expect text price is 30
clock +86401
frames 1
expect text chestTimer is "GET FOR FREE!"
expect text price is 00
# expect-stderr: stored chest time lies after the clock (set back?), the wait starts again from now
