// DragButton: the selection drag of a prop or text box (the pressed object
// follows the first touch; nothing is stored) and its delete-mode tap, which
// stores the props layer without the object.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace quilmera::scene {

class DragButton : public platform::BehaviourOf<DragButton> {
 public:
  float deltaX = 0;  // touch point minus the object's scene position, at the pick
  float deltaY = 0;
  bool moveAllowed = false;

  void update() override;
  // Destroys this object while the toggle "tgDelete" is on, and stores the
  // props layer without it.
  void Delete();
};

}  // namespace quilmera::scene
