// Calls handed over from any thread, run at the start of the next frame.
#include "platform/engine/core/posted_calls.h"

namespace quilmera::platform {

void PostedCalls::post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  calls_.push_back(Call{ObjectHandle(), false, std::move(fn)});
}

void PostedCalls::post(ObjectHandle owner, std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  calls_.push_back(Call{std::move(owner), true, std::move(fn)});
}

std::size_t PostedCalls::pending() const {
  std::lock_guard lock(mutex_);
  return calls_.size();
}

void PostedCalls::runPosted(ActionFailures& failures) {
  // Taken whole under the lock and run outside it, so a call may post again
  // (for the next frame) and a posting thread never waits for a call.
  std::vector<Call> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(calls_);
  }
  for (Call& c : batch)
    if (!c.owned || c.owner.alive()) failures.guard("a handed-over call", {}, c.fn);
}

}  // namespace quilmera::platform
