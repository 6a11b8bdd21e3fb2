# Rewarded adverts: five a day, then a 24-hour wait; a completed advert
# presses the chest; skipped or failed ones give nothing and do not count.
# args: --seed 3 --clock 2026-05-01T10:00:00
load Editor
frames 3
expect key anuncios__disponibles is absent
# A skipped and a failed advert give nothing and do not count.
press btnAnuncio
frames 1
expect shown panelAnuncio is shown
ad skipped
frames 1
expect shown panelAnuncio is hidden
expect key anuncios__disponibles is 0
press btnAnuncio
frames 1
ad failed
frames 1
expect key anuncios__disponibles is 0
# A completed advert counts and presses the chest (free now: a prize).
press btnAnuncio
frames 1
ad completed
wait 1.2
expect key anuncios__disponibles is 1
expect shown panelCofre is shown
expect text textoMonedas is 115
press panelCofre/Card/btnClose
wait 1
# The house advert also completes on its own at the end of its countdown.
press btnAnuncio
wait 5.2
expect shown panelAnuncio is hidden
expect key anuncios__disponibles is 2
press btnAnuncio
frames 1
ad completed
press btnAnuncio
frames 1
ad completed
press btnAnuncio
frames 1
ad completed
wait 1.2
expect key anuncios__disponibles is 5
# The sixth limited request starts the wait and says how long is left.
press btnAnuncio
expect shown panelAnuncio is hidden
expect text panelConfirmacion/Card/Panel/texto1 is "Comeback tomorrow!"
expect text panelConfirmacion/Card/Panel/texto2 is "Time left: 24H00m00s"
press panelConfirmacion/Card/btnCerrar
wait 1
# An hour later: the count is reset and 22H59m... is left.
clock +3600
press btnAnuncio
expect key anuncios__disponibles is 0
expect text panelConfirmacion/Card/Panel/texto2 is "Time left: 22H59m58s"
press panelConfirmacion/Card/btnCerrar
wait 1
# The clock set back does not end the wait.
clock -90000
press btnAnuncio
expect shown panelAnuncio is hidden
expect text panelConfirmacion/Card/Panel/texto2 is "Time left: 24H00m00s"
press panelConfirmacion/Card/btnCerrar
wait 1
# restart
load Editor
frames 3
# 24 hours after the wait started, adverts are allowed again.
clock +86401
press btnAnuncio
frames 1
expect shown panelAnuncio is shown
# The chest's own advert button ignores the limit; its completion counts.
ad completed
frames 1
expect key anuncios__disponibles is 1
