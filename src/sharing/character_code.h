// The share code of the editor's character, as a part of ControlJuego: the
// menu word "code" shows the code card ("panelCodigo": the code in
// "textoCodigo", in groups of five; "btnCopiarCodigo" puts it on the
// clipboard as one word); in "My
// characters" "btnEnterCode" opens "panelEnterCode", whose field
// "inputCodigo" takes a typed or pasted code and "btnConfirmarCodigo" opens
// the character it holds in the editor, unnamed, as a new character. A code
// that does not read says why below the field and changes nothing.
#pragma once

#include <string>

#include "editor/control_juego.h"
#include "editor/controller_parts.h"

namespace quilmera::sharing {

class CharacterCode : public ControllerPart {
 public:
  void menuCommand(const std::string& word) override;
  void copiarCodigo();
  void closeCodeCard();

  void openCodeEntry();
  void pasteCode();
  void confirmarCodigo();
  void closeCodeEntry();

 private:
  // The code card shows this code (empty while it is closed).
  std::string shown_;
};

}  // namespace quilmera::sharing
