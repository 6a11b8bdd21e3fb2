// Where the background's floor lies on the screen, and the oval kept to
// backgrounds without one.
#include "scene/background_floor.h"

#include "catalogue/background_floors.h"
#include "platform/engine/render/image.h"

namespace quilmera::scene {

std::optional<float> floorLineY(const platform::SceneObject& background) {
  const platform::Image* image = background.get<platform::Image>();
  if (image == nullptr || !image->sprite()) return std::nullopt;
  const std::optional<double> row = catalogue::backgroundFloorRow(image->sprite()->name());
  if (!row) return std::nullopt;
  // The picture's rows run down its drawn rect (past the object's rect where it covers it).
  const platform::RectF drawn = image->drawRect();
  const float y = drawn.y + drawn.h * static_cast<float>(1 - *row / catalogue::kBackgroundRows);
  return background.worldTransform().apply({0, y}).y;
}

void BackgroundFloor::lateUpdate() {
  const platform::SceneObject* shown = background.get();
  platform::SceneObject* stand = platform.get();
  if (shown == nullptr || stand == nullptr) return;
  const bool oval = !floorLineY(*shown);
  if (stand->activeSelf() != oval) stand->setActive(oval);
}

}  // namespace quilmera::scene
