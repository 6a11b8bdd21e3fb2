// Registers the behaviour classes of every module with the engine, by
// explicit calls (one per module), before the first scene is built.
#pragma once

#include "platform/engine/behaviour_registry.h"

namespace quilmera {

void registerAllBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera
