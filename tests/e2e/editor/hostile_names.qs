# Names that reach file names: each character saves, lists and loads with
# its own icon, and every file stays inside the private folder (a share's
# sendFile.JPG is not taken by a character named "sendfile").
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenushare
wait 0.1
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press Btnboca
press panelboca_3/boca_3
press btnSave
type inputNombre ".."
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto2 is "Your character has been saved sucessfully"
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press Btnboca
press panelboca_4/boca_4
press btnSave
type inputNombre "-rf"
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto2 is "Your character has been saved sucessfully"
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press Btnboca
press panelboca_5/boca_5
press btnSave
type inputNombre "Ana"
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto2 is "Your character has been saved sucessfully"
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press Btnboca
press panelboca_6/boca_6
press btnSave
type inputNombre "ana"
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto2 is "Your character has been saved sucessfully"
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press Btnboca
press panelboca_7/boca_7
press btnSave
type inputNombre "x y"
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto2 is "Your character has been saved sucessfully"
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press Btnboca
press panelboca_8/boca_8
press btnSave
type inputNombre "%41na"
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto2 is "Your character has been saved sucessfully"
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press Btnboca
press panelboca_9/boca_9
press btnSave
type inputNombre "sendfile"
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto2 is "Your character has been saved sucessfully"
press btnCerrar
wait 1
expect sprite "ScrollRectOpcionespersonaje/PANELpersonaje/..Panel/icon" is "icon .."
expect text "ScrollRectOpcionespersonaje/PANELpersonaje/..Panel/txtNombre" is ".."
expect sprite "ScrollRectOpcionespersonaje/PANELpersonaje/-rfPanel/icon" is "icon -rf"
expect text "ScrollRectOpcionespersonaje/PANELpersonaje/-rfPanel/txtNombre" is "-rf"
expect sprite "ScrollRectOpcionespersonaje/PANELpersonaje/AnaPanel/icon" is "icon Ana"
expect text "ScrollRectOpcionespersonaje/PANELpersonaje/AnaPanel/txtNombre" is "Ana"
expect sprite "ScrollRectOpcionespersonaje/PANELpersonaje/anaPanel/icon" is "icon ana"
expect text "ScrollRectOpcionespersonaje/PANELpersonaje/anaPanel/txtNombre" is "ana"
expect sprite "ScrollRectOpcionespersonaje/PANELpersonaje/x yPanel/icon" is "icon x y"
expect text "ScrollRectOpcionespersonaje/PANELpersonaje/x yPanel/txtNombre" is "x y"
expect sprite "ScrollRectOpcionespersonaje/PANELpersonaje/%41naPanel/icon" is "icon %41na"
expect text "ScrollRectOpcionespersonaje/PANELpersonaje/%41naPanel/txtNombre" is "%41na"
expect sprite "ScrollRectOpcionespersonaje/PANELpersonaje/sendfilePanel/icon" is "icon sendfile"
expect text "ScrollRectOpcionespersonaje/PANELpersonaje/sendfilePanel/txtNombre" is "sendfile"
press "ScrollRectOpcionespersonaje/PANELpersonaje/..Panel/btnCargar"
expect sprite boca is boca_3
press btnMenu
press btnMenuload
press "ScrollRectOpcionespersonaje/PANELpersonaje/-rfPanel/btnCargar"
expect sprite boca is boca_4
press btnMenu
press btnMenuload
press "ScrollRectOpcionespersonaje/PANELpersonaje/AnaPanel/btnCargar"
expect sprite boca is boca_5
press btnMenu
press btnMenuload
press "ScrollRectOpcionespersonaje/PANELpersonaje/anaPanel/btnCargar"
expect sprite boca is boca_6
press btnMenu
press btnMenuload
press "ScrollRectOpcionespersonaje/PANELpersonaje/x yPanel/btnCargar"
expect sprite boca is boca_7
press btnMenu
press btnMenuload
press "ScrollRectOpcionespersonaje/PANELpersonaje/%41naPanel/btnCargar"
expect sprite boca is boca_8
press btnMenu
press btnMenuload
press "ScrollRectOpcionespersonaje/PANELpersonaje/sendfilePanel/btnCargar"
expect sprite boca is boca_9
press btnMenu
press btnMenuload
shot gallery-list.png
# The icons, each under its encoded name; print files lists everything written.
expect picture "files/%2e%2e.JPG" is "1024 1024"
expect picture "files/%2drf.JPG" is "1024 1024"
expect picture "files/%41na.JPG" is "1024 1024"
expect picture "files/ana.JPG" is "1024 1024"
expect picture "files/x%20y.JPG" is "1024 1024"
expect picture "files/%2541na.JPG" is "1024 1024"
expect picture "files/%73endfile.JPG" is "1024 1024"
expect picture "files/sendFile.JPG" is "1080 1332"
print files
