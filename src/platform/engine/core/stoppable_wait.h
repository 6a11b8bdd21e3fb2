// A wait on a condition that a stop request also ends: true when `ready`
// holds, false when `stop` was requested first. It is the standard library's
// stop-aware wait where the library has one; an older library (the browser's
// toolchain) has none, and there the waiter looks at the token every 20 ms.
#pragma once

#include <chrono>
#include <condition_variable>
#include <stop_token>
#include <version>

namespace quilmera::platform {

template <class Lock, class Ready>
bool waitUnlessStopped(std::condition_variable_any& condition, Lock& lock, const std::stop_token& stop, Ready ready) {
#if defined(__cpp_lib_jthread)
  return condition.wait(lock, stop, ready);
#else
  while (!ready()) {
    if (stop.stop_requested()) return false;
    condition.wait_for(lock, std::chrono::milliseconds(20));
  }
  return true;
#endif
}

}  // namespace quilmera::platform
