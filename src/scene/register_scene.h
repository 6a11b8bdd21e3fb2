// The scene composer's behaviours and its operations of ControlJuego.
#pragma once

#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::scene {

void registerBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera::scene
