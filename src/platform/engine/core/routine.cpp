// Routine scheduling: resumes coroutines when what they wait for has come.
#include "platform/engine/core/routine.h"

#include <exception>

#include "platform/engine/core/scene_object.h"
#include "platform/system/log.h"

namespace quilmera::platform {

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends there, like a failing handler ends its action.
  try {
    // Rethrowing the exception in flight lets the handlers below sort it by type. Were it to leave
    // this function, it would come out of resume() in Routines::step and skip the restoring of
    // runningId_ and stopRunning_.
    throw;
  } catch (const std::exception& e) {
    log(std::string("Routine stopped: ") + e.what());
  } catch (...) {
    log("Routine stopped by an unknown error");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    // The source must forget the handle, or both objects would destroy the same coroutine frame.
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

namespace {
RoutineAwait awaiting(WaitKind kind, double seconds = 0, std::function<bool()> condition = {}) {
  RoutineAwait a;
  a.wait.kind = kind;
  a.wait.seconds = seconds;
  a.wait.condition = std::move(condition);
  return a;
}
}  // namespace

RoutineAwait waitNextFrame() { return awaiting(WaitKind::NextFrame); }
RoutineAwait waitFrameDrawn() { return awaiting(WaitKind::FrameDrawn); }
RoutineAwait waitSeconds(double seconds) { return awaiting(WaitKind::Seconds, seconds); }
RoutineAwait waitSecondsUnscaled(double seconds) { return awaiting(WaitKind::UnscaledSeconds, seconds); }
RoutineAwait waitUntil(std::function<bool()> condition) { return awaiting(WaitKind::Until, 0, std::move(condition)); }

Routines::~Routines() {
  // The list owns the frames of waiting routines, since start() released them from their Routine
  // objects.
  for (Entry& e : list_) e.h.destroy();
}

// Turns a relative wait into a deadline on the matching clock, once the routine has suspended:
// with time_ at 10, a wait of 0.5 seconds is due at 10.5.
void Routines::fixDue(Routine::Handle h) {
  RoutineWait& w = h.promise().wait;
  if (w.kind == WaitKind::Seconds) w.until = time_ + w.seconds;
  if (w.kind == WaitKind::UnscaledSeconds) w.until = unscaled_ + w.seconds;
}

bool Routines::step(Entry& e) {
  // Drops the wait just met, so that its condition or deadline does not carry over to the next
  // suspension.
  e.h.promise().wait = {};
  // Steps can nest, because a running routine may start another. If routine 3 starts routine 4,
  // runningId_ goes 3, 4, 3, and a stop asked for by 4 does not end 3.
  const RoutineId outer = runningId_;
  const bool outerStop = stopRunning_;
  runningId_ = e.id;
  stopRunning_ = false;
  e.h.resume();
  const bool stopped = stopRunning_;
  runningId_ = outer;
  stopRunning_ = outerStop;
  // False tells the caller to destroy the frame and drop its entry; step() itself does neither.
  if (stopped || e.h.done()) return false;
  fixDue(e.h);
  return true;
}

RoutineId Routines::start(const ObjectHandle& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  Entry e{next_++, owner, owner.alive(), h};
  // Listed before its first step, which runs right here up to the first wait, so that running()
  // and stopAll() can find it meanwhile.
  list_.push_back(e);
  const bool more = step(e);
  // Removed by id, not position, as the step may have started or stopped other routines and
  // shifted the list.
  std::erase_if(list_, [&](const Entry& x) { return x.id == e.id; });
  if (!more) {
    h.destroy();
    // A routine that finished in its first step still yields its id, for which running() is then
    // false.
    return e.id;
  }
  list_.push_back(e);
  return e.id;
}

bool Routines::stop(RoutineId id) {
  if (id == runningId_ && id != 0) {
    stopRunning_ = true;  // a routine stopping itself: it cannot be destroyed while it runs
    return true;
  }
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (list_[i].id == id) {
      list_[i].h.destroy();
      list_.erase(list_.begin() + static_cast<long>(i));
      return true;
    }
  return false;
}

void Routines::stopAll(const SceneObject* owner) {
  for (std::size_t i = 0; i < list_.size();) {
    if (list_[i].owned && list_[i].owner.get() == owner && list_[i].id == runningId_) {
      // The running routine is only flagged, and step() reports it as finished once it next
      // suspends. After an erase below, i stays put because the next entry has moved into that
      // place.
      stopRunning_ = true;
      ++i;
    } else if (list_[i].owned && list_[i].owner.get() == owner) {
      list_[i].h.destroy();
      list_.erase(list_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

bool Routines::running(RoutineId id) const {
  for (const Entry& e : list_)
    if (e.id == id) return true;
  return false;
}

bool Routines::orphaned(const Entry& e) {
  const SceneObject* o = e.owner.get();
  // Routines without an owner are never orphaned. An owner outside the scene keeps its routines
  // even while inactive; one in the scene loses them when hidden.
  return e.owned && (!o || (o->inScene() && !o->activeInHierarchy()));
}

void Routines::dropOrphans() {
  for (std::size_t i = 0; i < list_.size();) {
    if (orphaned(list_[i])) {
      list_[i].h.destroy();
      list_.erase(list_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void Routines::resumeMatching(const std::function<bool(const RoutineWait&)>& ready) {
  dropOrphans();
  // Only the routines present now; ones started meanwhile wait for the next pass.
  std::vector<RoutineId> ids;
  // Every wait is tested before any routine resumes, so a condition made true by a routine resumed
  // in this pass is noticed only in a later one.
  for (const Entry& e : list_)
    if (ready(e.h.promise().wait)) ids.push_back(e.id);
  for (RoutineId id : ids) {
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (list_[i].id != id) continue;
      // A copy, since step() may grow or shrink list_ and leave a reference dangling.
      Entry e = list_[i];
      // A routine resumed earlier in this pass may have hidden or destroyed this owner; the entry
      // is then left for a later dropOrphans().
      if (orphaned(e)) break;
      const bool more = step(e);
      // step may have started or stopped routines: find the entry again.
      for (std::size_t j = 0; j < list_.size(); ++j)
        if (list_[j].id == id) {
          if (more) {
            list_[j] = e;
          } else {
            e.h.destroy();
            list_.erase(list_.begin() + static_cast<long>(j));
          }
          break;
        }
      break;
    }
  }
}

void Routines::resumeFrame(double time, double unscaledTime) {
  // The clock comes first, because fixDue() measures new waits of the routines resumed below from
  // it.
  setClock(time, unscaledTime);
  resumeMatching([&](const RoutineWait& w) {
    switch (w.kind) {
      case WaitKind::None:
      case WaitKind::NextFrame: return true;
      // The tolerance absorbs rounding in summed frame times: 0.1 added ten times falls just short
      // of 1.0 and would otherwise cost another frame.
      case WaitKind::Seconds: return time >= w.until - 1e-9;
      case WaitKind::UnscaledSeconds: return unscaledTime >= w.until - 1e-9;
      // An empty condition counts as met, so the routine resumes at the next pass instead of
      // waiting forever.
      case WaitKind::Until: return !w.condition || w.condition();
      case WaitKind::FrameDrawn: return false;
    }
    return false;
  });
}

bool Routines::anyWaitingForDraw() const {
  for (const Entry& e : list_)
    if (e.h.promise().wait.kind == WaitKind::FrameDrawn) return true;
  return false;
}

void Routines::resumeDrawn() {
  // The clock is not advanced here, so a timed wait begun in this pass counts from the time last
  // set.
  resumeMatching([](const RoutineWait& w) { return w.kind == WaitKind::FrameDrawn; });
}

}  // namespace quilmera::platform
