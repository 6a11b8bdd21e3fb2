# In another language what is kept keeps its names: the store's keys and
# values, the files' names and the log's lines read as in English; only the
# panels speak Japanese.
# args: --lang ja
# expect-stderr: Se guardo correctamente el personaje
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnFoto
wait 2.1
expect text panelConfirmacion/Card/Panel/texto1 is 保存しました
expect text panelConfirmacion/Card/Panel/texto2 is 保存先：Quilmera
press btnCerrar
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
expect text panelConfirmacion/Card/Panel/texto2 is キャラクターを保存しました
expect key personajes is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <string>Ana</string>\n</ArrayOfString>"
expect key fotosPersonajes is "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">1</int>"
print files
