// The placeholder start scene's button behaviour: pressing Start logs a line
// and opens the editor. The app shell's own start scene replaces it.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/behaviour_registry.h"

namespace quilmera {

class StartPlaceholder : public platform::BehaviourOf<StartPlaceholder> {
 public:
  void pressed();
};

void registerStartPlaceholder(platform::BehaviourRegistry& registry);

}  // namespace quilmera
