# Building, placing and resetting the character through the editor's
# buttons; the random character of a seed is the same on every run.
# args: --seed 42
load Editor
frames 1
press tienda/Card/btnClose
wait 1
# A mirrored hat is saved mirrored and comes back mirrored.
press Btngorro
press panelgorro_2/gorro_2
press btngirar
press Btnboca
press btnMoveUp
press btnMoveUp
press btnSave
type inputNombre Hat
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
# The reset puts the mouth back and whitens it, keeps the hat mirrored and
# gives the default look.
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
expect position boca is "0 0 0"
expect sprite boca is boca_46
expect sprite gorro is mascara
expect rotation gorro is "0 -1 0 0"
expect sprite ojos is ojos_9
expect sprite pupila is pupila_9
expect colour boca is "1 1 1 1"
press Btngorro
press btngirar
expect rotation gorro is "0 0 0 1"
# Loading mirrors the hat again and puts the mouth where it was saved.
press btnMenu
press btnMenuload
press HatPanel/btnCargar
expect rotation gorro is "0 -1 0 0"
expect sprite gorro is gorro_2
expect position boca is "0 2 0"
press btnReset
expect position boca is "0 0 0"
expect rotation gorro is "0 -1 0 0"
# The random character of seed 42.
press btnRandom
expect sprite cuernos is mascara
expect sprite cuerpo is cuerpo_1
expect sprite cabelloFrente is cabelloFrente_7
expect colour cabelloFrente is "0.68235296 0.015686275 0.22352941 1"
expect colour cola is "0.68235296 0.015686275 0.22352941 1"
shot editor-random.png
# restart
# The next run of the same seed draws the same character.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnRandom
expect sprite cuerpo is cuerpo_1
expect sprite cabelloFrente is cabelloFrente_7
expect colour cejas is "0.68235296 0.015686275 0.22352941 1"
