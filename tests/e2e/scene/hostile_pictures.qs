# Hostile picked files change nothing: not the shown background, not the
# stored name, not the imported file. Each case: a missing file, an empty one,
# text, a PNG and a JPG cut in half, a PNG declaring 20000 x 20000, JPGs whose
# header lies about their size, a progressive JPG of 3,000 scans, and a folder.
# data: pictures
# expect-stderr: Couldn't load texture from
load Editor
press tienda/Card/btnClose
wait 1
press Btnfondo
press panelfondo_2/fondo_2
press fondo_none/fondo_none
pick pictures/missing.png
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/empty.png
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/not-a-picture.png
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/truncated.png
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/truncated.jpg
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/huge-20000.png
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/lying-30000.jpg
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/lying-rows.jpg
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/scan-bomb.jpg
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
press fondo_none/fondo_none
pick pictures/
expect sprite fondo is fondo_2
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_2</string>"
expect picture files/LoadedFondo.JPG is none
# The same after a good import.
press fondo_none/fondo_none
pick pictures/small.png
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/missing.png
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/empty.png
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/not-a-picture.png
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/truncated.png
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/truncated.jpg
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/huge-20000.png
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/lying-30000.jpg
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/lying-rows.jpg
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/scan-bomb.jpg
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
press fondo_none/fondo_none
pick pictures/
expect sprite fondo is LoadedFondo
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">LoadedFondo</string>"
expect picture files/LoadedFondo.JPG is "320 200"
