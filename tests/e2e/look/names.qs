# Names with accents and in Japanese on the bio label beside the character
# (shots for review; fonts fall back per character for kana and kanji).
load Editor
frames 1
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuBio
type InputName "さくら 桜子"
type InputAge 17
type InputLikes "抹茶とねこ"
type InputDislikes "Zoë, Ñandú, Ça"
type InputSummary "Élodie Müller — señorita"
press btnGuardarBio
wait 1
press btnOcultar
expect text bio/txtBio is "さくら 桜子\nAge: 17\nLikes: 抹茶とねこ\nDislikes: Zoë, Ñandú, Ça\nÉlodie Müller — señorita\n"
shot look-names.png
