# "Save bio" saves: a character saved under its name gets the bio in its
# stored record at once (kept across a restart; the look waits for "save"),
# one without a saved name gets the save flow's name prompt, filled with the
# bio's name, and a store that cannot be read says so on the message panel.
# args: --seed 7
load Editor
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
# After the save the record has no name (the bio shows none): the bio goes
# to the character just saved.
press btnMenu
press btnMenuBio
expect text InputName is ""
type InputDislikes thunder
press btnGuardarBio
wait 1
expect text panelConfirmacion/Card/texto2 is "The bio of Ana is saved."
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press AnaPanel/btnCargar
press btnMenu
press btnMenuBio
type InputName Ana
type InputAge 12
type InputSummary "Climbs every tree."
# A change of look after the load is not saved by "Save bio".
press btnRandom
expect sprite cabelloFrente is cabelloFrente_12
press btnGuardarBio
wait 1
expect shown infoBio is hidden
expect text panelConfirmacion/Card/texto1 is "BIO SAVED"
expect text panelConfirmacion/Card/texto2 is "The bio of Ana is saved."
press btnCerrar
wait 1
# restart
load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuload
press AnaPanel/btnCargar
expect sprite cabelloFrente is cabelloFrente_40
press btnMenu
press btnMenuBio
expect text InputName is Ana
expect text InputAge is 12
expect text InputSummary is "Climbs every tree."
expect text InputDislikes is thunder
# A name typed in the bio that no saved character has: the name prompt,
# filled with it; confirming saves the character with its bio.
type InputName Zoe
type InputLikes "rainy days"
press btnGuardarBio
wait 1
expect shown panelConfirmar is shown
expect text panelConfirmar/Card/texto2 is "give your character a name:"
expect shown inputNombre is shown
expect text inputNombre is Zoe
expect character Zoe is absent
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/texto1 is "CHARACTER SAVED!"
press btnCerrar
wait 1
press ZoePanel/btnCargar
press btnMenu
press btnMenuBio
expect text InputLikes is "rainy days"
expect text InputAge is 12
# No name at all: the prompt, empty.
press btnReset
press btnMenu
press btnMenuBio
type InputAge 30
press btnGuardarBio
wait 1
expect shown panelConfirmar is shown
expect text inputNombre is ""
press panelConfirmar/Card/btnClose
wait 1
# Ana's stored record damaged: the failure shows and nothing is written.
press btnMenu
press btnMenuload
press AnaPanel/btnCargar
store set personaje:Ana "<Personaje"
press btnMenu
press btnMenuBio
type InputAge 13
press btnGuardarBio
wait 1
expect shown panelConfirmacion is shown
expect text panelConfirmacion/Card/texto1 is "SOMETHING WENT WRONG"
expect key personaje:Ana is "<Personaje"
