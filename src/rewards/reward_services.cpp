#include "rewards/reward_services.h"

#include "platform/system/random_source.h"

namespace quilmera::rewards {

platform::Ticks clockNow(platform::Engine&) { return platform::localClock().now(); }

int drawInRange(platform::Engine&, int a, int b) { return platform::randomSource().range(a, b); }

}  // namespace quilmera::rewards
