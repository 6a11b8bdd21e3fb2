# The sound switches of the settings are kept: muted music and click sounds
# stay muted in the next editor and after a restart (from the start scene
# on), and switched on again they stay on.
wait 2
press btnPlay
wait 3
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenumusic
wait 1
press btn_Musica
press btn_Click
expect sound ControlJuego is "stopped muted"
press panelSettings/Card/btnClose
wait 1
press btnMenu
press btnMenuexit2
wait 2
press btnPlay
wait 3
expect sound ControlJuego is "stopped muted"
# restart
wait 0.5
expect sound introController is "playing 0.51666665 muted"
press btnPlay
wait 3
press tienda/Card/btnClose
wait 1
expect sound ControlJuego is "stopped muted"
press btnMenu
press btnMenumusic
wait 1
expect sprite btn_Musica is sound_off
expect sprite btn_Click is sound_off
press btn_Musica
press btn_Click
expect sound introController is "playing 5.616667"
# restart
wait 0.5
expect sound introController is "playing 0.51666665"
press btnPlay
wait 3
expect sound ControlJuego is stopped
# A kept choice that does not read leaves the sound as the scene sets it.
store set music_muted "loud"
# restart
wait 0.5
expect sound introController is "playing 0.51666665"
