# Share codes through the editor: the code card and the clipboard, the round
# trip (a code opened in the editor gives the same code back) over random
# characters, the default look, mirrored and nudged parts, every tint
# channel at 0, 1 and between; mistyped codes are refused with a message and
# change nothing.
# args: --seed 7
load Editor
frames 1
press tienda/Card/btnClose
wait 1
# The default look.
press btnMenu
press btnMenucode
expect shown panelCodigo is shown
expect shown panelMenu is hidden
expect text textoCodigo is "10000 00K"
expect text textoEstadoCodigo is "Anyone with Quilmera can open it: My characters, Enter code."
press btnCopiarCodigo
expect clipboard is 1000000K
expect text textoEstadoCodigo is "Copied! Paste it anywhere to share your character."
shot code-card.png
press panelCodigo/Card/btnClose
expect shown panelCodigo is hidden
# A random character: copied, the editor reset, pasted and opened.
press btnRandom
press btnMenu
press btnMenucode
expect text textoCodigo is "14RIN J9HL6 FD22S BJJE7 3MHAV RPY4Z"
press btnCopiarCodigo
press panelCodigo/Card/btnClose
press btnReset
expect sprite cabelloFrente is cabelloFrente_40
press btnMenu
press btnMenuload
press btnEnterCode
expect shown panelEnterCode is shown
expect focus is inputCodigo
press btnPegarCodigo
expect text inputCodigo is 14RINJ9HL6FD22SBJJE73MHAVRPY4Z
press btnConfirmarCodigo
expect shown panelEnterCode is hidden
expect count ScrollRectOpcionespersonaje is 0
expect sprite cabelloFrente is cabelloFrente_12
expect colour cabelloFrente is "0.9843137 0.003921569 0.94509804 1"
expect colour cola is "0.9843137 0.003921569 0.94509804 1"
press btnMenu
press btnMenucode
expect text textoCodigo is "14RIN J9HL6 FD22S BJJE7 3MHAV RPY4Z"
press panelCodigo/Card/btnClose
# Another random character, typed in small letters with blanks and dashes.
press btnRandom
press btnMenu
press btnMenucode
expect text textoCodigo is "1IME2 MUJF0 JUNBS EKCHI NJJZ2 IJCR"
press panelCodigo/Card/btnClose
press btnReset
press btnMenu
press btnMenuload
press btnEnterCode
type inputCodigo "1ime2-mujf0 junbs-ekchi njjz2-ijcr"
press btnConfirmarCodigo
press btnMenu
press btnMenucode
expect text textoCodigo is "1IME2 MUJF0 JUNBS EKCHI NJJZ2 IJCR"
press panelCodigo/Card/btnClose
# Mirrored and nudged parts made with the editor's own buttons.
press btnReset
press Btngorro
press panelgorro_2/gorro_2
press btngirar
press BtncabelloFrente
press btngirar
press Btnboca
press btnMoveUp
press btnMoveUp
press Btncejas
press btnMoveDown
press btnMoveDown
press btnMoveDown
press btnMenu
press btnMenucode
expect text textoCodigo is "119LJ 6AS0H Q09VK 5"
press panelCodigo/Card/btnClose
press btnReset
press btnMenu
press btnMenuload
press btnEnterCode
type inputCodigo 119LJ6AS0HQ09VK5
press btnConfirmarCodigo
expect sprite gorro is gorro_2
expect rotation gorro is "0 -1 0 0"
expect rotation cabelloFrente is "0 -1 0 0"
expect position boca is "0 2 0"
expect position cejas is "0 -3 0"
# A code without mirrors opened over mirrored parts un-mirrors them.
press btnMenu
press btnMenuload
press btnEnterCode
type inputCodigo 1000000K
press btnConfirmarCodigo
expect rotation gorro is "0 0 0 1"
expect rotation cabelloFrente is "0 0 0 1"
expect position boca is "0 0 0"
expect sprite gorro is mascara
# Tints: every channel at 0, at 1 and between, alpha too.
press btnMenu
press btnMenuload
press btnEnterCode
type inputCodigo 16VJXKE4IVHO5PFLU8FWWOHS0W
press btnConfirmarCodigo
expect colour cabelloFrente is "0 1 0.5019608 1"
expect colour cuerpo is "1 0 0.2509804 1"
expect colour orejas is "0 0 0 1"
press btnMenu
press btnMenucode
expect text textoCodigo is "16VJX KE4IV HO5PF LU8FW WOHS0 W"
press panelCodigo/Card/btnClose
press btnMenu
press btnMenuload
press btnEnterCode
type inputCodigo 16LHLKNFDH9XIXG9KPXKOW0B
press btnConfirmarCodigo
expect colour cabelloFrente is "1 1 1 0"
expect colour cola is "0.039215688 0.078431375 0.11764706 0.5019608"
expect sprite cola is cola_3
press btnMenu
press btnMenucode
expect text textoCodigo is "16LHL KNFDH 9XIXG 9KPXK OW0B"
press panelCodigo/Card/btnClose
# The second sets: the eyes' pupils follow them.
press btnMenu
press btnMenuload
press btnEnterCode
type inputCodigo "12cz-1o0g r"
press btnConfirmarCodigo
expect sprite ojos is ojosCompra_3
expect sprite pupila is pupilaCompra_3
expect sprite vestido is vestidoCompra_5
press btnMenu
press btnMenucode
expect text textoCodigo is "12CZ1 O0GR"
press panelCodigo/Card/btnClose
# Mistyped codes: a message under the field, the character unchanged.
press btnMenu
press btnMenuload
press btnEnterCode
press btnConfirmarCodigo
expect text textoErrorCodigo is "Type or paste a character code first."
type inputCodigo 12CZ1O0GS
press btnConfirmarCodigo
expect text textoErrorCodigo is "This code has a typing mistake: check it and try again."
type inputCodigo 12ZC1O0GR
press btnConfirmarCodigo
expect text textoErrorCodigo is "This code has a typing mistake: check it and try again."
type inputCodigo 16VJXKE4IVHO5PFLU8FWWOHS0
press btnConfirmarCodigo
expect text textoErrorCodigo is "This code has a typing mistake: check it and try again."
type inputCodigo 12CZ1O0GR!
press btnConfirmarCodigo
expect text textoErrorCodigo is "A character code holds only letters and digits."
type inputCodigo 1A
press btnConfirmarCodigo
expect text textoErrorCodigo is "This code is too short: check it and try again."
expect shown panelEnterCode is shown
expect sprite vestido is vestidoCompra_5
expect sprite ojos is ojosCompra_3
shot enter-code-mistyped.png
# The message goes when the panel opens again; closing it changes nothing.
press panelEnterCode/Card/btnClose
expect shown panelEnterCode is hidden
press btnEnterCode
expect text textoErrorCodigo is ""
expect text inputCodigo is ""
