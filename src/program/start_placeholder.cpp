// The placeholder start button.
#include "program/start_placeholder.h"

#include "platform/system/log.h"

namespace quilmera {

void StartPlaceholder::pressed() { platform::log("Start pressed"); }

void registerStartPlaceholder(platform::BehaviourRegistry& registry) {
  registry.add<StartPlaceholder>("StartPlaceholder").method("pressed", &StartPlaceholder::pressed);
}

}  // namespace quilmera
