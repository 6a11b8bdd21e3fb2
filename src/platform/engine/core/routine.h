// Routines: C++20 coroutines that run across frames on the frame loop.
//
//   Routine MyBehaviour::tomarFoto() {
//     co_await waitSeconds(2);
//     co_await waitFrameDrawn();   // the screen now holds this frame
//     ...read the screen...
//   }
//   engine.routines().start(object(), tomarFoto());
//
// A routine runs at once up to its first wait. It stops when its owner is
// destroyed or hidden. Routines start and run on the interface thread only
// (unlocked); other threads hand work over with Engine::post. Write routines
// as member functions or take parameters by value: a coroutine lambda's
// captures die with the lambda.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

enum class WaitKind { None, NextFrame, FrameDrawn, Seconds, UnscaledSeconds, Until };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;  // for Seconds: the due time; for UnscaledSeconds: the due unscaled time
  double seconds = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }
  Handle release() {
    auto h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_{};
};

// Awaitable that records what the routine waits for.
struct RoutineAwait {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

// Waits until the next frame's update phase.
RoutineAwait waitNextFrame();
// Waits until the current frame has been drawn (headless runs draw for this).
RoutineAwait waitFrameDrawn();
// Waits for seconds of app (scaled) time.
RoutineAwait waitSeconds(double seconds);
// Waits for seconds of unscaled time.
RoutineAwait waitSecondsUnscaled(double seconds);
// Waits until the condition holds (checked once a frame).
RoutineAwait waitUntil(std::function<bool()> condition);

using RoutineId = unsigned long long;

class Routines {
 public:
  ~Routines();
  // Starts a routine owned by an object; it runs now up to its first wait.
  RoutineId start(const ObjectHandle& owner, Routine routine);
  bool stop(RoutineId id);
  void stopAll(const SceneObject* owner);
  bool running(RoutineId id) const;
  std::size_t count() const { return list_.size(); }
  // Resumes the routines whose frame, seconds or condition wait is over.
  void resumeFrame(double time, double unscaledTime);
  bool anyWaitingForDraw() const;
  // Resumes the routines waiting for the frame to be drawn.
  void resumeDrawn();
  // Drops routines whose owner is gone or hidden.
  void dropOrphans();

  // Exposed for the engine: the time used by waitSeconds while starting.
  void setClock(double time, double unscaledTime) {
    time_ = time;
    unscaled_ = unscaledTime;
  }

 private:
  struct Entry {
    RoutineId id;
    ObjectHandle owner;
    bool owned;
    Routine::Handle h;
  };
  bool step(Entry& e);  // resumes; false when finished
  // Its owner is gone, or hidden in the scene: the routine stops.
  static bool orphaned(const Entry& e);
  void fixDue(Routine::Handle h);
  void resumeMatching(const std::function<bool(const RoutineWait&)>& ready);
  std::vector<Entry> list_;
  RoutineId next_ = 1;
  RoutineId runningId_ = 0;   // the routine being resumed right now
  bool stopRunning_ = false;  // it asked to be stopped: destroy once it suspends
  double time_ = 0, unscaled_ = 0;
};

}  // namespace quilmera::platform
