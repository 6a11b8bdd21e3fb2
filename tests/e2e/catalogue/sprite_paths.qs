# The packaged sprites through the driver: single paths and whole sets reach
# the same pictures; missing and escaping paths hold nothing.
expect resource Sprites/ojos/ojosCompra_0 is "512 768"
expect resource Sprites/pupila/pupilaCompra_0 is "512 768"
expect resource Sprites/cabelloFrente/cabelloFrente_40 is "512 768"
expect resource Sprites/fondo/fondo_3 is "540 960"
expect resource mascara is "512 768"
expect resource moneda is "128 128"
expect resource fondo1 is "540 960"
expect set Sprites/pantalon/pantalon is 36
expect set Sprites/pantalon/pantalonCompra is 6
expect set Sprites/boca/boca is 48
expect set Sprites/botones/botones is 54
expect resource Sprites/boca/boca_48 is none
expect resource Sprites/ojos/ojos is none
expect set Sprites/ojos/ojos_3 is 0
expect set Sprites/nada/nada is 0
expect resource ../CMakeCache is none
expect resource Sprites/../../CMakeCache is none
expect resource /etc/passwd is none
expect set ../assets/Sprites/boca/boca is 0
