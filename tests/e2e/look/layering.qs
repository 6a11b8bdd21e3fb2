# Parts worn together, for review: cat ears (the default) under a beanie, a
# cap and a sun hat (hidden inside), beside a crown, in front of headphones;
# a striped sweater over a puff-sleeved dress and over a short-sleeved shirt;
# held items gripped by the fist, also in the other hand; the selected
# category button (the hearts picture inside the button's rounded shape).
# The shots land in build/e2e-out/layering/.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press Btngorro
expect sprite orejas is orejas_1
press gorro_0
shot look-beanie.png
press gorro_1
shot look-cap.png
press gorro_8
shot look-sun-hat.png
press gorro_3
shot look-crown.png
press gorro_11
shot look-headphones.png
press gorro_none/gorro_none
press Btnsueter
press sueter_0
press Btnvestido
press vestido_3
shot look-sweater-dress.png
press vestido_none/vestido_none
press Btncamiseta
press camiseta_1
shot look-sweater-shirt.png
press Btnsostener
press sostener_0
shot look-held-wand.png
press sostener_5
shot look-held-teddy.png
press botones/botonesEditor/btngirar
shot look-held-other-hand.png
