// The editor's behaviour classes, registered by name with their bindable
// methods and scene-settable fields, so scene files can attach and bind them.
#pragma once

#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::editor {

void registerBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera::editor
