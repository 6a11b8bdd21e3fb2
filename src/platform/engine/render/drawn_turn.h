// DrawnTurn: draws its object (and what hangs under it) turned by a rotation
// of its own instead of the object's, for the picture only: the object's
// rotation, as code reads and keeps it, stays what it is. Without a rotation
// the object is drawn as it stands.
#pragma once

#include <optional>

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

class SceneObject;

class DrawnTurn : public ComponentOf<DrawnTurn> {
 public:
  const std::optional<Quat>& rotation() const { return rotation_; }
  void setRotation(std::optional<Quat> rotation);

 private:
  std::optional<Quat> rotation_;
};

// The object's place in its parent as it is drawn, and in the scene.
Affine2 drawnLocalToParent(const SceneObject& o);
Affine2 drawnWorldTransform(const SceneObject& o);

}  // namespace quilmera::platform
