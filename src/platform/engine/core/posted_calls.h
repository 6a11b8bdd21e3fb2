// PostedCalls: the hand-over from other threads to the interface thread. Any
// thread may post a call; the engine runs every call posted before the start
// of a frame at that start, on the interface thread, in the order posted.
// A call posted while those run waits for the next frame. A call with an
// owner is dropped when its owner object is gone by the time it would run.
//
// The engine must outlive the threads that post to it: a thread that may
// still post is stopped (joined) before the engine goes.
#pragma once

#include "platform/engine/core/action_failures.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

class PostedCalls {
 public:
  // Any thread. The owner handle is the posting thread's own copy (made on
  // the interface thread); whether the owner lives is asked only when the
  // call would run, on the interface thread.
  void post(std::function<void()> fn);
  void post(ObjectHandle owner, std::function<void()> fn);
  std::size_t pending() const;
  // Interface thread: runs the calls posted so far.
  // A call that fails is reported to `failures`; the others still run.
  void runPosted(ActionFailures& failures);

 private:
  struct Call {
    ObjectHandle owner;
    bool owned;
    std::function<void()> fn;
  };
  mutable std::mutex mutex_;
  std::vector<Call> calls_;  // guarded by mutex_
};

}  // namespace quilmera::platform
