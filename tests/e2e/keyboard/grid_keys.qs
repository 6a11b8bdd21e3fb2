# The arrows in the options grid go by rows and columns, scrolling the grid
# to show the focus; Enter dresses the character with the focused option.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press BtncabelloFrente
frames 2
# Down from the tab into the grid's first row, then along it and down it.
key down
expect focus is cabelloFrente_4
key left
expect focus is cabelloFrente_3
key down
expect focus is cabelloFrente_9
key down
expect focus is cabelloFrente_15
key down
expect focus is cabelloFrente_21
key return
expect sprite cabelloFrente is cabelloFrente_21
key up
expect focus is cabelloFrente_15
key right
expect focus is cabelloFrente_16
# Nothing lies to the right of the row's last option: the focus stays.
key right
expect focus is cabelloFrente_16
