# A picture is read off the interface thread: while it is being read the app
# goes on, after half a second the message panel says so, and its close
# button stops the import (the late picture changes nothing); a reading that
# takes longer than 30 seconds is given up, saying so; a newer pick replaces
# one still being read. `picture hold` keeps readings from starting.
# data: pictures
load Editor
press tienda/Card/btnClose
wait 1
press Btnfondo
press panelfondo_2/fondo_2
picture hold
press fondo_none/fondo_none
pick pictures/small.png
expect shown panelConfirmacion is hidden
wait 1
expect shown panelConfirmacion is shown
expect text panelConfirmacion/Card/Panel/texto1 is "READING THE PICTURE"
expect text panelConfirmacion/Card/Panel/texto2 is "This can take a moment. Press OK to stop the import."
shot reading.png
press panelConfirmacion/btnCerrar
wait 1
expect shown panelConfirmacion is hidden
picture release
wait 1
expect sprite fondo is fondo_2
expect picture files/LoadedFondo.JPG is none
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
# Given up after 30 seconds; the picture that comes later is dropped.
picture hold
press fondo_none/fondo_none
pick pictures/small.png
wait 29
expect text panelConfirmacion/Card/Panel/texto1 is "READING THE PICTURE"
wait 1.1
expect text panelConfirmacion/Card/Panel/texto1 is "SOMETHING WENT WRONG"
expect text panelConfirmacion/Card/Panel/texto2 is "The picture took too long to read, so it was not imported."
picture release
expect sprite fondo is fondo_2
expect picture files/LoadedFondo.JPG is none
press panelConfirmacion/btnCerrar
wait 1
# A newer pick replaces the reading under way: only the newer shows.
picture hold
press fondo_none/fondo_none
pick pictures/not-a-picture.png
press fondo_none/fondo_none
pick pictures/small.png
picture release
expect shown panelConfirmacion is hidden
expect sprite fondo is LoadedFondo
expect picture files/LoadedFondo.JPG is "320 200"
