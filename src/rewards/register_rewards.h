// Registration of the chest, the coin balance, the reward screen's pages, the
// rewarded adverts, the house-advert panel, and the chest operations of the
// editor's controller.
#pragma once

#include "platform/engine/core/behaviour_registry.h"

namespace quilmera::rewards {

void registerBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera::rewards
