# The sound switches agree on every screen: music stopped in the start menu's
# drawer shows off in Settings, switched on there it plays; music muted in
# Settings shows off in the drawer, whose icon follows the state, and switched
# on there it stays on after a restart.
wait 1.1
expect sprite Canvas/Menu/panelMenu/Card/btnSonido/Icon is sound_on
press Canvas/Menu/btnMenu
press Canvas/Menu/panelMenu/Card/btnSonido
expect sound introController is stopped
expect sprite Canvas/Menu/panelMenu/Card/btnSonido/Icon is sound_off
press Canvas/Menu/btnPlay
wait 3
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenumusic
wait 1
expect sprite btn_Musica is sound_off
expect sprite btn_Click is botones_24
press btn_Musica
expect sprite btn_Musica is botones_24
expect sound introController is "playing 0.016666668"
# muted in Settings
wait 0.5
press btn_Musica
expect sound introController is "playing 0.53333336 muted"
press panelSettings/Card/btnClose
wait 1
press btnMenu
press btnMenuexit2
wait 2
expect text TextS is "SOUND ON"
expect sprite Canvas/Menu/panelMenu/Card/btnSonido/Icon is sound_off
press Canvas/Menu/btnMenu
press Canvas/Menu/panelMenu/Card/btnSonido
expect text TextS is "SOUND OFF"
expect sprite Canvas/Menu/panelMenu/Card/btnSonido/Icon is sound_on
expect key music_muted is 0
# restart
wait 1.1
expect sound introController is "playing 1.1166667"
expect sprite Canvas/Menu/panelMenu/Card/btnSonido/Icon is sound_on
