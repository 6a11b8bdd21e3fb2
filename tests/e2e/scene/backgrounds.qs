# Backgrounds: a packaged option, an import scaled down to a longer side of
# 1080 and kept in its file, a small import kept at its size, a cancel, and a
# packaged option after an import winning after a restart.
# data: pictures
load Editor
press tienda/Card/btnClose
wait 1
# The screen itself makes a 1080 x 1920 picture to import.
shot big.png
press Btnfondo
press fondo_none/fondo_none
pick big.png
expect sprite fondo is LoadedFondo
expect picture files/LoadedFondo.JPG is "608 1080"
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect text TestText is "si se guardo¨?"
# restart
load Editor
expect sprite fondo is LoadedFondo
press tienda/Card/btnClose
wait 1
# A small picture is not scaled up.
press Btnfondo
press fondo_none/fondo_none
pick pictures/small.png
expect picture files/LoadedFondo.JPG is "320 200"
# A cancelled pick changes nothing.
press fondo_none/fondo_none
pick cancel
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
# A packaged background after the import is what a restart shows; the
# imported file stays.
press panelfondo_2/fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
# restart
load Editor
expect sprite fondo is fondo_2
expect picture files/LoadedFondo.JPG is "320 200"
