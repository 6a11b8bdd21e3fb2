// DeferredCalls: functions run after a delay in app (scaled) time, on the
// frame loop. A call tied to an owner object is dropped when the owner is
// destroyed; calls can be cancelled one by one or per owner. Interface thread
// only (unlocked): other threads hand work over with Engine::post.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/action_failures.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

using CallId = unsigned long long;

class DeferredCalls {
 public:
  CallId add(const ObjectHandle& owner, double dueAt, std::function<void()> fn);
  bool cancel(CallId id);
  void cancelAll(const SceneObject* owner);
  bool pending(CallId id) const;
  // Runs every call due at `now` in due order (ties: order added); a call
  // that fails is reported to `failures` and the others still run.
  void runDue(double now, ActionFailures& failures);

 private:
  struct Call {
    CallId id;
    ObjectHandle owner;
    bool owned;
    double dueAt;
    std::function<void()> fn;
  };
  std::vector<Call> calls_;
  CallId next_ = 1;
};

}  // namespace quilmera::platform
