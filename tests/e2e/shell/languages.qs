# The interface follows the desktop's locale (German here), a language chosen
# in Settings shows at once on every screen, is kept over the locale after a
# restart, and "Same as the desktop" goes back to the locale. Stored keys,
# scene names and log lines stay English.
# env: LANG=de_DE.UTF-8
load Editor
frames 1
expect text tienda/Card/Title is "Tägliche Belohnungen"
press tienda/Card/btnClose
wait 1
press btnMenu
expect text btnMenusave/Text is Speichern
press btnMenumusic
wait 1
expect text panelSettings/Card/Title is Einstellungen
expect text panelSettings/Card/Idioma/btnLanguage/Text is Deutsch
press panelSettings/Card/Idioma/btnLanguage
expect shown panelLanguage is shown
expect text panelLanguage/Card/desktop/Text is "Wie der Desktop"
press panelLanguage/Card/fr
expect shown panelLanguage is hidden
expect key interface_language is fr
# Shown and hidden screens alike.
expect text panelSettings/Card/Title is Réglages
expect text panelSettings/Card/Idioma/btnLanguage/Text is Français
expect text btnMenusave/Text is Enregistrer
expect text tienda/Card/Title is "Récompenses du jour"
# restart
load Editor
frames 1
expect text tienda/Card/Title is "Récompenses du jour"
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenumusic
wait 1
press panelSettings/Card/Idioma/btnLanguage
press panelLanguage/Card/desktop
expect key interface_language is absent
expect text panelSettings/Card/Title is Einstellungen
expect text panelSettings/Card/Idioma/btnLanguage/Text is Deutsch
