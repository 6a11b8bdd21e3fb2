# Undoing a load brings back the character edited before it, with its own
# identity: its bio is not stored into the loaded character's record, and
# its exports are not named after it. Redone, the load is that character's
# again.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press nuevoPanel/btnItem
press Btnboca
press panelboca_3/boca_3
frames 1
press btnMenu
press btnMenuload
press AnaPanel/btnCargar
frames 1
press btnUndo
frames 1
expect sprite boca is boca_3
press btnMenu
press btnMenupng
press btnExport1
expect text panelConfirmacion/Card/Panel/texto2 is "Save direction:Quilmera/character-1.png"
press btnCerrar
wait 1
# Redone, the load is Ana's: her bio goes to her record.
press btnRedo
frames 1
expect sprite boca is boca_46
press btnMenu
press btnMenuBio
type InputSummary "Ana indeed."
press btnGuardarBio
wait 1
expect text panelConfirmacion/Card/Panel/texto1 is "BIO SAVED"
press btnCerrar
wait 1
# Both undone, the bio is the other character's: it asks for a name.
press btnUndo
press btnUndo
frames 1
expect sprite boca is boca_3
press btnMenu
press btnMenuBio
type InputSummary "Not Ana at all."
press btnGuardarBio
wait 1
expect shown panelConfirmar is shown
expect text panelConfirmar/Card/Panel/texto2 is "give your character a name:"
