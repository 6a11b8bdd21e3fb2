# A failed import says so on the message panel, with the reason; without a
# file dialog (as in a scripted run) the import tile says to drop a picture
# on the window.
# data: pictures
load Editor
press tienda/Card/btnClose
wait 1
press Btnfondo
expect shown fondo_none/DropHint is shown
expect text fondo_none/DropHint/Text is "Drop a picture on the window"
expect shown panelfondo_2/DropHint is hidden
shot drop-hint.png
press fondo_none/fondo_none
pick pictures/not-a-picture.png
expect shown panelConfirmacion is shown
expect text panelConfirmacion/Card/texto2 is "This file is not a picture Quilmera can read: not a PNG, JPG, BMP or WebP picture."
shot not-a-picture.png
press btnCerrar
wait 1
expect shown panelConfirmacion is hidden
press fondo_none/fondo_none
pick pictures/huge-20000.png
expect text panelConfirmacion/Card/texto2 is "This file is not a picture Quilmera can read: picture of 20000 x 20000 pixels is larger than the limit."
press btnCerrar
wait 1
press fondo_none/fondo_none
pick pictures/scan-bomb.jpg
expect text panelConfirmacion/Card/Panel/texto2 is "This file is not a picture Quilmera can read: a JPG of 3010 scans (at most 200 are read), which is refused."
press btnCerrar
wait 1
press fondo_none/fondo_none
pick pictures/missing.png
expect text panelConfirmacion/Card/texto2 is "This file is not a picture Quilmera can read: no such file."
press btnCerrar
wait 1
# A picture that reads brings no message.
press fondo_none/fondo_none
pick pictures/small.png
expect sprite fondo is LoadedFondo
expect shown panelConfirmacion is hidden
