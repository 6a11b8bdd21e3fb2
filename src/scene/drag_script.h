// DragScript: the body drag of a character copy, prop or text box. A touch
// that begins on the object's own physics body picks it and shows the trash;
// moving the touch moves it; the end of a touch that moved it stores its place.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::scene {

class DragScript : public platform::BehaviourOf<DragScript> {
 public:
  float deltaX = 0;  // touch point minus the object's scene position, at the pick
  float deltaY = 0;
  platform::ObjectHandle btnBorrar;  // the trash
  bool entroAqui = false;    // moved during the current touch
  bool moveAllowed = false;  // this object is being dragged

  void awake() override;
  void update() override;
  // Stores this object's place, as the end of a drag does.
  void Actualizar();
};

}  // namespace quilmera::scene
