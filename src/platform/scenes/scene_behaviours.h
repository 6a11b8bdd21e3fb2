// Readers of <behaviour> and of a button's <click> bindings.
#pragma once

#include "platform/scenes/scene_build_context.h"

namespace quilmera::platform {
class Button;
}

namespace quilmera::platform::scene_build {

void readBehaviour(Context& context, const SceneNode& node, SceneObject& object);
void readClick(Context& context, const SceneNode& node, Button& button);

}  // namespace quilmera::platform::scene_build
