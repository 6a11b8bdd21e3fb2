# Dressing: options put their sprite on the part.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
# Eyes 5 set the pupils 5, in both sets.
press Btnojos
press panelojos_5/ojos_5
expect sprite ojos is ojos_5
expect sprite pupila is pupila_5
press panelojosCompra_0/ojosCompra_0
expect sprite ojos is ojosCompra_0
expect sprite pupila is pupilaCompra_0
# A dress takes the shirt off; a shirt afterwards leaves the dress on.
press Btncamiseta
press panelcamiseta_2/camiseta_2
expect sprite camiseta is camiseta_2
press Btnvestido
press panelvestido_1/vestido_1
expect sprite vestido is vestido_1
expect sprite camiseta is mascara
press Btncamiseta
press panelcamiseta_4/camiseta_4
expect sprite camiseta is camiseta_4
expect sprite vestido is vestido_1
# The empty option empties only its own part.
press camiseta_none/camiseta_none
expect sprite camiseta is mascara
expect sprite vestido is vestido_1
# Hair and a hat for the picture.
press BtncabelloFrente
press panelcabelloFrente_3/cabelloFrente_3
press BtncabelloAtras
press panelcabelloAtras_2/cabelloAtras_2
press Btngorro
press panelgorro_1/gorro_1
expect sprite cabelloFrente is cabelloFrente_3
# The background option stores its name at once.
press Btnfondo
press panelfondo_3/fondo_3
expect sprite fondo is fondo_3
expect key fondo_escena is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<string xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">fondo_3</string>"
shot editor-dressed.png
