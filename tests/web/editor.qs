# From the start screen to the editor, dressed and coloured; the figure held
# still (a page is no scripted run: its figures breathe until told not to).
idle off
frames 1
press Canvas/Menu/btnPlay
await count ControlJuego is 1
frames 1
press tienda/Card/btnClose
wait 1
press Btncamiseta
press panelcamiseta_2/camiseta_2
expect sprite camiseta is camiseta_2
press Btnojos
press panelojos_5/ojos_5
expect sprite ojos is ojos_5
press panel_curated/eyeColours/swatch_5/btnAplicar
expect colour pupila is 0.24705882 0.49803922 0.7882353 1
wait 1
