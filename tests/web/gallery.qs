# After a reload, Play touched on the page: the saved character is listed
# in the gallery.
await count ControlJuego is 1
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuload
expect text MikaPanel/txtNombre is Mika
print text MikaPanel/txtNombre
