// Registration of the app shell's behaviours: the intro controller, the main
// menu, the loader, the links, the sound toggle and the two small effects.
#pragma once

#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::shell {

void registerBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera::shell
