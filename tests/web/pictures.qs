# A capture and a GIF, each saved into the gallery (and so offered as a download).
press MikaPanel/btnCargar
wait 1
press btnFoto
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
press btnCerrar
wait 1
press btnRecord
wait 4
await text textoaMostrar is "File saved on Gallery, it might take a few minutes to show"
