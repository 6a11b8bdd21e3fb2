// Registration of the pictures module's behaviours (PNGUploader).
#pragma once

#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::media {

void registerBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera::media
