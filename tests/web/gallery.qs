# After a reload: the saved character is listed in the gallery.
frames 1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuload
expect text MikaPanel/txtNombre is Mika
print text MikaPanel/txtNombre
