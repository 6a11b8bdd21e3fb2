// The editor's behaviour classes, registered by name with their bindable
// methods and scene-settable fields, so scene files can attach and bind them.
#pragma once

#include "editor/life_switch.h"
#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::editor {

// Figures breathe and blink while `life` runs (without one they stand still).
void registerBehaviours(platform::BehaviourRegistry& registry, const LifeSwitch* life = nullptr);

}  // namespace quilmera::editor
