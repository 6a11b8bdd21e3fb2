# A share that no program takes says so on screen, and where the picture is
# kept: no xdg-open on the PATH.
# args: --hand-to-desktop
# env: PATH=/nonexistent
# expect-stderr: share failed: xdg-open is not installed (not found on PATH)
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenushare
await text panelConfirmacion/Card/Panel/texto1 is "COULD NOT SHARE"
print text panelConfirmacion/Card/Panel/texto2
expect picture files/sendFile.JPG is "1080 1332"
shot share-not-taken.png
# Closed, the editor is back as before.
press btnCerrar
wait 1
expect shown btnMenu is shown
