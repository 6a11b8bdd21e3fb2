// Thread priorities: background work that must not slow the interface down
// runs at a lowered priority.
#pragma once

namespace quilmera::platform {

// Lowers the calling thread's priority by `niceness` steps (a nice value on
// Linux; threads it starts afterwards inherit it). Best effort: a system
// that refuses leaves the priority as it is.
void lowerCurrentThreadPriority(int niceness);

}  // namespace quilmera::platform
