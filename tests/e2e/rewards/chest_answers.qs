# What the chest and the adverts answer: a card shows only its own texts
# (a prize card left open is gone when "SORRY!" comes); an advert watched to
# its end while the chest is locked pays one opening, as its button says; a
# balance near its maximum stops there and says so instead of wrapping round.
# args: --seed 7 --clock 2026-05-01T10:00:00
load Editor
frames 2
store set-int Monedas 2147483640
# restart
load Editor
frames 2
expect text textoMonedas is 2147483640
press btnCofre
press btnComprar
wait 1.1
expect text panelCofre/Card/texto2 is "You won 10 Coins! Your balance is at its maximum."
expect text textoMonedas is 2147483647
expect key Monedas is 2147483647
expect text coinsAnimacion/Text is +7
# Pressed again with the prize card still open: only the "SORRY!" card shows.
press btnComprar
wait 1.1
expect shown panelCofre is hidden
expect shown panelConfirmacion is shown
expect text panelConfirmacion/Card/Panel/texto1 is SORRY!
expect text panelCofre/Card/texto1 is Congratulations!
press panelConfirmacion/Card/btnCerrar
wait 1
store set-int Monedas 100
# restart
load Editor
frames 2
expect text price is 30
press btnAnuncio
frames 1
ad completed
wait 1.2
expect key anuncios__disponibles is 1
expect shown panelCofre is shown
expect shown panelConfirmacion is hidden
expect text panelCofre/Card/texto1 is Congratulations!
expect text textoMonedas is 110
expect key Monedas is 110
# The credit is spent: the next press is locked again.
press panelCofre/Card/btnClose
wait 1
press btnComprar
wait 1.1
expect text panelConfirmacion/Card/Panel/texto1 is SORRY!
expect text textoMonedas is 110
