# First start: the logo covers the menu for one second, the storage permission
# is asked for when it is missing, and the music plays from the start.
# args: --permission deny
expect log is "permission requested: android.permission.WRITE_EXTERNAL_STORAGE"
expect count introController is 1
expect shown LogoPanel is shown
expect sound introController is "playing 0.016666668"
shot logo.png
wait 0.95
expect shown LogoPanel is shown
wait 0.1
expect shown LogoPanel is hidden
expect shown Canvas/Menu/btnPlay is shown
expect shown Canvas/Menu/panelMenu is hidden
shot menu.png
# the self-removing sparkle of the logo is gone after its animation
expect count Sparkle is 0
