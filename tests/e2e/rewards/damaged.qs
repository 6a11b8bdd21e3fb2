# Damaged stored reward values: the reward screen still opens, each value is
# left as it is and logged, and the chest shows locked rather than free.
store set Monedas "lots"
store set Chest_Controller "yesterday"
store set Tiempo_Espera "soon"
store set anuncios__disponibles "five"
load Editor
frames 2
expect shown tienda is shown
expect text textoMonedas is ?
expect text price is 30
press btnComprar
wait 1.1
expect text panelConfirmacion/Card/Panel/texto1 is SORRY!
expect key Monedas is lots
expect key Chest_Controller is yesterday
press panelConfirmacion/Card/btnCerrar
wait 1
press btnAnuncio
expect text panelConfirmacion/Card/Panel/texto1 is "Comeback tomorrow!"
expect key Tiempo_Espera is soon
# expect-stderr: stored coin balance could not be read, it is left as it is
# expect-stderr: stored chest time is not a time, counting the wait from now: "yesterday"
# expect-stderr: stored advert wait is not a time, counting the wait from now: "soon"
expect key anuncios__disponibles is five
