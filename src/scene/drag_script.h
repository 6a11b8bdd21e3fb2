// DragScript: the body drag of a character copy, prop or text box. A touch
// that begins on the object's own physics body picks it and shows the trash;
// moving the touch moves it; the end of a touch that moved it stores its place.
// Only the dragged object goes to the trash, at once when its touch or its
// centre comes onto it; while its body is over the trash, the trash is lit.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::scene {

class BorrarScript;

class DragScript : public platform::BehaviourOf<DragScript> {
 public:
  float deltaX = 0;  // touch point minus the object's scene position, at the pick
  float deltaY = 0;
  platform::ObjectHandle btnBorrar;  // the trash
  bool entroAqui = false;            // moved during the current touch
  bool moveAllowed = false;          // this object is being dragged

  void awake() override;
  void update() override;
  // Stores this object's place, as the end of a drag does.
  void Actualizar();

 private:
  BorrarScript* trash() const;
  bool onTrash(const BorrarScript& bin, platform::Vec2 touchPoint) const;
  bool onTrash_ = false;  // the drag was on the trash at its last step
};

}  // namespace quilmera::scene
