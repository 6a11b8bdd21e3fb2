# Long names and bios on every text of the editor, for review: the bio panel's
# fields and the bio beside the figure filled to their limits (accents,
# Japanese), a long name in the save prompt, the gallery list and the
# "saved" message, and a long speech bubble in the scene mode. Each text is
# set smaller where it would run past its box. The shots land in
# build/e2e-out/long_texts/.
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuBio
type InputName "Maximiliana Esperanza Ñúñez de la Cruz"
type InputAge "diecisiete años y medio, casi dieciocho"
type InputLikes "抹茶アイスクリームとねこと雨の日の読書"
type InputDislikes "Zoë's loud trombone, Ça va? Überstunden"
type InputSummary "Élodie grew up above a bakery in Lyon, learned Japanese from old anime, and now draws comics about a cat detective who solves mysteries in Kyoto. さくらの木の下で毎日スケッチをしています。Loves strawberries!"
shot look-bio-fields.png
press btnGuardarBio
wait 1
press btnOcultar
shot look-bio-beside.png
press btnSave
wait 2.1
wait 0.3
shot look-saved.png
press btnCerrar
wait 1
shot look-gallery-list.png
press Btnletras
press texto_1
type TextoDrag/InputTexto "Hello everyone! Welcome to our picnic under the cherry trees, bring snacks ♥"
shot look-bubble.png
press Btnpersonaje
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
press btnSave
type inputNombre "Ñúñez-Wolfeschlegel 桜子"
shot look-save-prompt.png
