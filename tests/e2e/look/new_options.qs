# Figures wearing options added to the base sets, for review: newer bangs,
# back hair, ears, eyes, clothes, shoes and hats, each dressed from its tile;
# the default cat ears under a beret, a top hat and a hood (hidden in them,
# no stubs), and the wand turned to the other hand (its mirror image, upright).
# The shots land in build/e2e-out/new_options/.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press Btngorro
press gorro_4
shot ears-under-beret.png
press gorro_5
shot ears-under-top-hat.png
press gorro_24
shot ears-under-hood.png
press gorro_none/gorro_none
press Btnsostener
press sostener_0
press botones/botonesEditor/btngirar
expect rotation sostener is "0 0 0.86602545 0.49999997"
shot wand-other-hand.png
press sostener_none/sostener_none
press BtncabelloFrente
press cabelloFrente_45
press BtncabelloAtras
press cabelloAtras_60
press Btnojos
press ojos_20
press Btnorejas
press orejas_27
press Btncamiseta
press camiseta_26
press Btnpantalon
press pantalon_21
press Btnzapatos
press zapatos_27
press Btncollar
press collar_19
expect sprite cabelloAtras is cabelloAtras_60
expect sprite pupila is pupila_20
shot figure-curtain-bangs.png
press BtncabelloFrente
press cabelloFrente_68
press Btnojos
press ojos_37
press Btngorro
press gorro_25
press Btnvestido
press vestido_26
press Btnsueter
press sueter_28
press Btncola
press cola_22
press Btnalas
press alas_24
expect sprite gorro is gorro_25
shot figure-bunny-band.png
press Btngorro
press gorro_none/gorro_none
press Btnalas
press alas_none/alas_none
press BtncabelloFrente
press cabelloFrente_59
press BtncabelloAtras
press cabelloAtras_48
press Btncuernos
press cuernos_30
press Btnlentes
press lentes_26
press Btncachetes
press cachetes_24
press Btncejas
press cejas_20
press Btncalcetines
press calcetines_31
expect sprite cuernos is cuernos_30
shot figure-horns.png
