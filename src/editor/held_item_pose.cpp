// The held item's picture in the other hand.
#include "editor/held_item_pose.h"

#include <cmath>
#include <optional>

#include "editor/part_turns.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/drawn_turn.h"

namespace quilmera::editor {

void HeldItemPose::lateUpdate() {
  platform::SceneObject* held = object().findChild(kHeldItem);
  if (held == nullptr) return;
  platform::DrawnTurn* turn = held->get<platform::DrawnTurn>();
  if (turn == nullptr) turn = &held->add<platform::DrawnTurn>();
  // The turns go 0, 120, 240, 120, ...: at 120 degrees the item is in the
  // other hand (drawn as its mirror image), at 240 back in the one it started
  // in (drawn upright, as at 0).
  float angle = std::fmod(held->localRotation().zDegrees(), 360.0f);
  if (angle < 0) angle += 360.0f;
  if (angle > 60 && angle < 180) turn->setRotation(platform::Quat::mirror());
  else if (angle >= 180 && angle < 300) turn->setRotation(platform::Quat{});
  else turn->setRotation(std::nullopt);
}

}  // namespace quilmera::editor
