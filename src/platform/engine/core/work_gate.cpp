/*
 * A flag behind a mutex and a condition variable: pass sleeps until release clears the flag and
 * wakes every waiter, or until a stop request ends it.
 */
#include "platform/engine/core/work_gate.h"

#include "platform/engine/core/stoppable_wait.h"

namespace quilmera::platform {

void WorkGate::hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void WorkGate::release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  changed_.notify_all();
}

bool WorkGate::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

void WorkGate::pass(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  waitUnlessStopped(changed_, lock, stop, [this] { return !held_; });
}

}  // namespace quilmera::platform
