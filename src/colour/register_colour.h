// Registration of the colour picker, the palette swatches, the HSB receiver
// and the HSB picker widget they use.
#pragma once

#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::colour {

void registerBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera::colour
