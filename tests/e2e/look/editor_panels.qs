# The editor's look for review: panels of front and back hair, ears, tails,
# eyes, mouths, hats, clothes and the small accessories (cheek marks, glasses,
# necklaces, hands) open, and a tool button held down. The shots land in
# build/e2e-out/editor_panels/.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
shot look-hair-front.png
press BtncabelloAtras
shot look-hair-back.png
press Btnorejas
shot look-ears.png
press Btncola
shot look-tails.png
press Btnojos
shot look-eyes.png
press Btnboca
shot look-mouths.png
press Btngorro
shot look-hats.png
press Btncamiseta
shot look-clothes.png
press Btncachetes
shot look-cheeks.png
press Btnlentes
shot look-glasses.png
press Btncollar
shot look-necklaces.png
press Btnmanos
shot look-hands.png
# The random button held: it shows its pressed look until the touch ends.
touch down 995 1660
shot look-held.png
touch move 10 10
touch up 10 10
