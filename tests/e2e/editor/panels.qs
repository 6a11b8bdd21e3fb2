# Category buttons and option panels.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
# Eyes: no empty option, the colour button shown, the position buttons hidden;
# the rotate button appears with the first category opened.
press Btnojos
expect count ojos_none is 0
expect count panelojos_0 is 1
expect shown PANELojos is shown
expect shown btnColor is shown
expect shown pposicion is hidden
expect shown btngirar is shown
# A category without colour hides the colour buttons and shows the position ones.
press Btnboca
expect count ScrollRectOpcionesojos is 0
expect shown btnColor is hidden
expect shown btninfoColor is hidden
expect shown pposicion is shown
expect sprite boca_none/boca_none is mascara
# Opening the open category again builds nothing new.
press Btnboca
frames 1
expect count ScrollRectOpcionesboca is 1
expect count panelboca_0 is 1
expect shown ScrollRectOpcionesboca is shown
# The letters panel (named so that it counts as the open "letras" panel)
# replaces the open panel.
press Btnletras
expect count ScrollRectOpcionesboca is 0
expect shown ScrollRectOpcionesletras is shown
# ... and hides again when a category opens.
press BtncabelloFrente
expect shown ScrollRectOpcionesletras is hidden
expect shown ScrollRectOpcionescabelloFrente is shown
# A second set follows the base options.
expect count panelcabelloFrenteCompra_0 is 1
expect count cabelloFrente_none is 2
# Backgrounds: the import option first, with its icon, then every background.
press Btnfondo
expect sprite fondo_none/fondo_none is import
expect count panelfondo_0 is 1
# The selected category button shows the selected look, the previous one the idle look.
expect sprite Btnfondo is fondo_3
expect sprite BtncabelloFrente is botones_53
