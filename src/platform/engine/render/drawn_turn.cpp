// Drawn turns; a change marks the frame for redrawing.
#include "platform/engine/render/drawn_turn.h"

#include "platform/engine/core/scene_object.h"

namespace quilmera::platform {

void DrawnTurn::setRotation(std::optional<Quat> rotation) {
  const bool same = rotation.has_value() == rotation_.has_value() &&
                    (!rotation || (rotation->x == rotation_->x && rotation->y == rotation_->y &&
                                   rotation->z == rotation_->z && rotation->w == rotation_->w));
  if (same) return;
  rotation_ = rotation;
  touchVisuals();
}

Affine2 drawnLocalToParent(const SceneObject& o) {
  const DrawnTurn* turn = o.get<DrawnTurn>();
  const Vec3 s = o.localScale();
  if (!turn || !turn->rotation() || s.x == 0 || s.y == 0) return o.localToParent();
  // The object's own turn and scale taken off its place, the drawn turn put on.
  const Affine2 scale = Affine2::scale({s.x, s.y});
  return o.localToParent() * (Affine2::rotation(o.localRotation()) * scale).inverse() *
         Affine2::rotation(*turn->rotation()) * scale;
}

Affine2 drawnWorldTransform(const SceneObject& o) {
  return o.parent() ? o.parent()->worldTransform() * drawnLocalToParent(o) : drawnLocalToParent(o);
}

}  // namespace quilmera::platform
