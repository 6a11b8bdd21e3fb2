# The store commands write the preference store as old or damaged data would be found.
expect key Monedas is absent
store set-int Monedas 250
expect key Monedas is 250
store set Chest_Controller "637000000000000000"
store set "odd key" "quotes \" and ; DROP TABLE x; --"
expect key "odd key" is "quotes \" and ; DROP TABLE x; --"
expect keys is "Chest_Controller\nMonedas\nodd key"
store set Monedas "not a number"
expect key Monedas is "not a number"
store delete Monedas
store delete Monedas
expect key Monedas is absent
expect character Ana is absent
expect files is "prefs.sqlite3 4096"
# Packaged sprites: one sprite's size, a set's count, nothing for what is not there.
expect resource Sprites/botones/botones_24 is 160 160
expect resource Sprites/botones/botones_9999 is none
expect resource ../../etc/passwd is none
expect set Sprites/alas/alas is 36
expect set Sprites/nothing/nothing is 0
