// The placeholder start button.
#include "program/start_placeholder.h"

#include "platform/engine/engine.h"
#include "platform/system/log.h"

namespace quilmera {

void StartPlaceholder::pressed() {
  platform::log("Start pressed");
  // Without an engine the press is only logged and no scene is loaded.
  if (platform::Engine* e = engine()) e->scenes().loadScene("Editor");
}

// The method is registered under a string, so renaming the C++ function leaves that name
// unchanged.
void registerStartPlaceholder(platform::BehaviourRegistry& registry) {
  registry.add<StartPlaceholder>("StartPlaceholder").method("pressed", &StartPlaceholder::pressed);
}

}  // namespace quilmera
