# Every screen of the app for review in each language (the e2e suite runs it
# in English, tests/e2e/look/run-in-languages in the others): no label's text
# is cut at its rect or runs under a control of its card (a close button).
# Shots in build/e2e-out/screens_in_languages[-CODE]/.
wait 2
expect cut is none
expect covered is none
shot lang-01-start.png
press btnMenu
wait 1
expect cut is none
expect covered is none
shot lang-02-start-menu.png
load Editor
frames 1
expect cut is none
expect covered is none
shot lang-03-chest.png
press btnComprar
wait 2
expect cut is none
expect covered is none
shot lang-04-chest-opened.png
press panelCofre/Card/btnClose
wait 1
press btnComprar
wait 1
expect cut is none
expect covered is none
shot lang-04b-chest-tomorrow.png
press btnCerrar
wait 1
press btnAnuncio
frames 1
expect cut is none
expect covered is none
shot lang-04c-advert.png
ad skipped
frames 1
press tienda/Card/btnClose
wait 1
expect cut is none
expect covered is none
shot lang-05-editor.png
press Btnojos
expect cut is none
expect covered is none
shot lang-06-eyes.png
press btnColor
wait 1
expect cut is none
expect covered is none
shot lang-06b-colour-picker.png
press panel_colorPicker/Card/btnClose
wait 1
press btnMenu
wait 1
expect cut is none
expect covered is none
shot lang-07-menu.png
press btnMenusave
wait 1
expect cut is none
expect covered is none
shot lang-08-save-prompt.png
type inputNombre Ana
press btnConfirmar
wait 2.1
expect cut is none
expect covered is none
shot lang-08b-saved.png
press btnCerrar
wait 1
press btnMenu
press btnMenuBio
wait 1
expect cut is none
expect covered is none
shot lang-09-bio.png
press infoBio/Card/btnClose
wait 1
press btnMenu
press btnMenucode
wait 1
expect cut is none
expect covered is none
shot lang-10-code.png
press panelCodigo/Card/btnClose
wait 1
press btnMenu
press btnMenupng
wait 1
expect cut is none
expect covered is none
shot lang-11-export.png
press panelExport/Card/btnClose
wait 1
press btnMenu
press btnMenumusic
wait 1
expect cut is none
expect covered is none
shot lang-12-settings.png
press panelSettings/Card/Idioma/btnLanguage
expect cut is none
expect covered is none
shot lang-13-languages.png
press panelLanguage/Card/btnClose
press panelSettings/Card/btnTerms
wait 1
expect cut is none
expect covered is none
shot lang-14-terms.png
press termsOfService/Card/btnClose
wait 1
press btnMenu
press btnMenuload
wait 1
expect cut is none
expect covered is none
shot lang-15-my-characters.png
press btnEnterCode
wait 1
press panelEnterCode/Card/btnConfirmarCodigo
expect cut is none
expect covered is none
shot lang-16-enter-code.png
press panelEnterCode/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
expect cut is none
expect covered is none
shot lang-17-leave-editor.png
press btnConfirmar
wait 1
expect cut is none
expect covered is none
shot lang-18-scene.png
press Btnletras
expect cut is none
expect covered is none
shot lang-19-speech-bubbles.png
