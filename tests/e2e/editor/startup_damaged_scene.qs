# A stored scene that does not parse ends that start-up step with a log line;
# the editor still starts, and the stored values are left untouched.
# expect-stderr: stored scene could not be read, starting with an empty scene
# expect-stderr: stored prop list could not be read, starting without props
store set personajesString_escena "<ArrayOfString><string>Ana"
store set drags_escena "not a document"
load Editor
frames 1
expect shown tienda is shown
expect shown ObjetosDrag is hidden
expect key personajesString_escena is "<ArrayOfString><string>Ana"
expect key drags_escena is "not a document"
# The editor works: a background choice stores its name alone.
press tienda/Card/btnClose
wait 1
press Btnfondo
press panelfondo_2/fondo_2
expect key personajesString_escena is "<ArrayOfString><string>Ana"
