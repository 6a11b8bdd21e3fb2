# A share the desktop takes: the opener gets the picture's absolute path as
# its one argument, and the message says where the picture went.
# args: --hand-to-desktop
# data: fake-opener
# env: PATH=@OUT@/fake-opener:/usr/bin:/bin
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenushare
await text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
print text panelConfirmacion/Card/Panel/texto2
expect picture files/opened.JPG is "1080 1332"
