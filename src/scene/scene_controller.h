// The editor scene's controller as the scene behaviours reach it: the
// ControlJuego on the shown object named "ControlJuego".
#pragma once

#include "editor/control_juego.h"
#include "platform/engine/core/engine.h"

namespace quilmera::scene {

// Null when the scene has no shown controller.
ControlJuego* sceneController(platform::Engine& engine);

}  // namespace quilmera::scene
