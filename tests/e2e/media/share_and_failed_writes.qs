# A share writes sendFile.JPG anew each time and asks the share sheet; a
# capture that cannot be written says so instead of "Saved successfully".
# expect-stderr: share request: subject "share", text "Here is my anime oc i made with: Quilmera", file "/
# expect-stderr: /share_and_failed_writes/data/files/sendFile.JPG", title "Dress up your anime oc!"
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenushare
expect shown panelMenu is hidden
wait 0.1
expect text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
expect picture files/sendFile.JPG is "1080 1332"
press btnCerrar
wait 1
press btnMenu
press btnMenushare
wait 0.1
expect text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
press btnCerrar
wait 1
# The album's folder is taken by a file: the capture cannot be written.
shot data/pictures/Quilmera
press btnFoto
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is "NOT SAVED"
expect text panelConfirmacion/Card/Panel/texto2 is "The picture could not be written to the disk."
press btnCerrar
wait 1
