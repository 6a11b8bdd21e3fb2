// The chest button and the opening, operations of the editor's controller:
// a press plays the button's animation and opens 1 second later; a free
// chest (or the scene's extra credit) pays a prize of the table, a locked one
// says "SORRY!".
#pragma once

#include <string>

#include "editor/controller_parts.h"

namespace quilmera {

class ChestOpening : public ControllerPart {
 public:
  // "none" presses the chest; any other reward name does nothing.
  void activarCofre(const std::string& nombreItem);
  void activarPanelConfirmacion();
};

}  // namespace quilmera
