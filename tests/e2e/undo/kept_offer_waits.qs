# An offered character waits for the user's answer: new work does not take
# its place, quitting keeps both, and each is offered in turn; restored over
# new work it is one step, so undo goes back to that work.
wait 1.1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
press tienda/Card/btnClose
wait 1
press Btnboca
press panelboca_3/boca_3
wait 1
quit
# restart
wait 1.1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
press tienda/Card/btnClose
wait 1
expect shown panelRestore is shown
# New work before answering: the offer stays.
press Btnboca
press panelboca_5/boca_5
wait 1
expect shown panelRestore is shown
quit
# restart
wait 1.1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
press tienda/Card/btnClose
wait 1
# The oldest first: the first session's mouth, with its history.
expect shown panelRestore is shown
press btnRestore
expect sprite boca is boca_3
# Then the second session's work, restored over it as one step.
expect shown panelRestore is shown
press btnRestore
expect sprite boca is boca_5
expect shown panelRestore is hidden
key ctrl+z
expect sprite boca is boca_3
key ctrl+z
expect sprite boca is boca_46
wait 1
quit
# restart
# Both were answered, and the work went back to the default look: nothing
# is offered.
wait 1.1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
expect shown panelRestore is hidden
