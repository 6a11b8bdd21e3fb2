# The character saved under a name; its icon is written 2 seconds later.
press btnSave
type inputNombre "Mika"
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is "CHARACTER SAVED!"
wait 1
