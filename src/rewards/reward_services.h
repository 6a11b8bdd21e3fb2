// What the rewards reach of the app's services: the local clock and the one
// random source.
#pragma once

#include "platform/engine/core/engine.h"
#include "platform/system/local_clock.h"

namespace quilmera::rewards {

platform::Ticks clockNow(platform::Engine& engine);
// A uniform integer in [a, b) from the app's random source.
int drawInRange(platform::Engine& engine, int a, int b);

}  // namespace quilmera::rewards
