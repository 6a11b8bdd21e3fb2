/*
 * Passes the rewards' requests for the current time and for random draws on to the engine's
 * services.
 */
#include "rewards/reward_services.h"

#include "platform/engine/core/engine.h"
#include "platform/services/services.h"

namespace quilmera::rewards {

platform::Ticks clockNow(platform::Engine& engine) { return engine.services().clock().now(); }

int drawInRange(platform::Engine& engine, int a, int b) { return engine.services().random().range(a, b); }

}  // namespace quilmera::rewards
