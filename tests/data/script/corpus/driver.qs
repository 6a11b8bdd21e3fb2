load Editor
press "tienda/Card/btnClose"
wait 1 # a comment
type inputNombre "A \"quoted\" name\n"
