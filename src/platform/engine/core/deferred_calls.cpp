// Deferred calls in app time, dropped with their owner.
#include "platform/engine/core/deferred_calls.h"

#include <algorithm>

namespace quilmera::platform {

CallId DeferredCalls::add(const ObjectHandle& owner, double dueAt, std::function<void()> fn) {
  const CallId id = next_++;
  // Ownership is settled here: a handle that is not alive now makes an ownerless call, which no
  // later destroy drops.
  calls_.push_back(Call{id, owner, owner.alive(), dueAt, std::move(fn)});
  return id;
}

bool DeferredCalls::cancel(CallId id) {
  auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.id == id; });
  if (it == calls_.end()) return false;
  calls_.erase(it);
  return true;
}

void DeferredCalls::cancelAll(const SceneObject* owner) {
  // Testing owned first keeps a null owner from matching ownerless calls.
  std::erase_if(calls_, [&](const Call& c) { return c.owned && c.owner.get() == owner; });
}

bool DeferredCalls::pending(CallId id) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.id == id; });
}

void DeferredCalls::runDue(double now, ActionFailures& failures) {
  std::erase_if(calls_, [](const Call& c) { return c.owned && !c.owner.alive(); });
  // Run in due order; calls added while running wait for their own time.
  for (;;) {
    auto best = calls_.end();
    // The strict < leaves ties to the call added first; 1e-9 absorbs rounding in summed times.
    for (auto it = calls_.begin(); it != calls_.end(); ++it)
      if (it->dueAt <= now + 1e-9 && (best == calls_.end() || it->dueAt < best->dueAt)) best = it;
    if (best == calls_.end()) return;
    // Moved out and erased before it runs, because fn may add or cancel calls and so invalidate
    // iterators into calls_. While running, it is no longer pending.
    Call c = std::move(*best);
    calls_.erase(best);
    // Checked again because a call run earlier in this loop may have destroyed the owner.
    if (!c.owned || c.owner.alive()) failures.guard("a delayed call", {}, c.fn);
  }
}

}  // namespace quilmera::platform
