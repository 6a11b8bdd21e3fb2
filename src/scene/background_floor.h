// The floor of the background shown (catalogue/background_floors.h):
// characters and props put on the scene stand on its line, and the platform
// oval under the editor's figure shows only where the background has none
// (a pattern, an imported picture, no background at all).
#pragma once

#include <optional>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/scene_object.h"

namespace quilmera::scene {

// The scene y of the floor line of the picture that `background` (the scene
// object "fondo") shows, as its image draws it; none without a floor.
std::optional<float> floorLineY(const platform::SceneObject& background);

class BackgroundFloor : public platform::BehaviourOf<BackgroundFloor> {
 public:
  platform::ObjectHandle background;  // the background image ("fondo")
  platform::ObjectHandle platform;    // the oval the editor's figure stands on

  void lateUpdate() override;
};

}  // namespace quilmera::scene
