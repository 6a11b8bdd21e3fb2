# The menu drawer: the sound entry stops and starts the music and closes the
# drawer each time; the links open the addresses of the scene; quit quits.
wait 1.1
press Canvas/Menu/btnMenu
expect shown Canvas/Menu/panelMenu is shown
shot drawer.png
press Canvas/Menu/panelMenu/Card/btnSonido
expect sound introController is stopped
expect text TextS is "SOUND ON"
expect shown Canvas/Menu/panelMenu is hidden
press Canvas/Menu/btnMenu
press Canvas/Menu/panelMenu/Card/btnSonido
expect sound introController is "playing 0.016666668"
expect text TextS is "SOUND OFF"
expect shown Canvas/Menu/panelMenu is hidden
# with the music stopped, a visit to the editor and back keeps the label true
press Canvas/Menu/btnMenu
press Canvas/Menu/panelMenu/Card/btnSonido
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
load Start
# (what the editor logged while it ran)
print log
expect sound introController is stopped
expect text TextS is "SOUND ON"
press Canvas/Menu/btnMenu
press Canvas/Menu/panelMenu/Card/btnSonido
expect text TextS is "SOUND OFF"
# the menu button and the drawer's close button both toggle the drawer
press Canvas/Menu/btnMenu
press Canvas/Menu/panelMenu/Card/btnCerrar
expect shown Canvas/Menu/panelMenu is hidden
press Canvas/Menu/btnMenu
expect log is ""
# the policy page ships with the app: a file URL into the asset folder
# expect-stderr: open link: file:///
# expect-stderr: /assets/pages/privacy-policy.html
press btnPolicy
print log
press btnStore
expect log is "open link: https://quilmera.app/"
press btnGame
expect log is "open link: https://quilmera.app/"
press btnSocial
expect log is "open link: https://quilmera.app/"
press btnSalir
# the app quit: the script ends here
press never/reached
