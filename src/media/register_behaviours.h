// Registration of the pictures module's behaviours (PNGUploader).
#pragma once

#include "editor/life_switch.h"
#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::media {

// Pictures hold `life` while they are taken.
void registerBehaviours(platform::BehaviourRegistry& registry, editor::LifeSwitch& life);

}  // namespace quilmera::media
