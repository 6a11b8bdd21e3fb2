/*
 * Settles the outcome of each advert request during the call and posts the matching callback to
 * the owner's engine. An accepted show is kept in shown_, which blocks a second one until finish
 * or fail takes it out through takeShown, dismisses the presenter and reports the ending. Loading
 * succeeds only after initialize has been given a game id and while a presenter is ready; it
 * stores nothing for show to use.
 */
#include "platform/services/advert_service.h"

#include <utility>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"

namespace quilmera::platform {

// There is no default case, so compilers can warn when a new error has no name here. The last
// return serves values outside the enumeration.
const char* advertErrorName(AdvertError e) {
  switch (e) {
    case AdvertError::NotInitialized: return "NOT_INITIALIZED";
    case AdvertError::NoAdvert: return "NO_ADVERT";
    case AdvertError::ShowFailed: return "SHOW_FAILED";
  }
  return "UNKNOWN";
}

void AdvertService::initialize(const std::string& gameId, bool /*testMode*/, AdvertInitCallbacks callbacks) {
  if (gameId.empty()) {
    const ObjectHandle owner = callbacks.owner;  // before the callbacks move
    report(owner, [cb = std::move(callbacks)] {
      if (cb.failed) cb.failed(AdvertError::NotInitialized, "no game id");
    });
    return;
  }
  // Set at once, not in the callback, so a load made straight after this call already passes the
  // check.
  initialized_ = true;
  const ObjectHandle owner = callbacks.owner;  // before the callbacks move
  report(owner, [cb = std::move(callbacks)] {
    if (cb.completed) cb.completed();
  });
}

void AdvertService::load(const std::string& unit, AdvertLoadCallbacks callbacks) {
  // The result is fixed now and carried into the callback; a presenter that comes or goes before
  // the next frame does not change it. Missing initialisation takes precedence over a missing
  // advert in the reason given.
  const bool ok = initialized_ && presenter_ != nullptr && presenter_->ready();
  const std::string why = !initialized_ ? "the advert service is not initialised" : "no advert to show";
  const AdvertError error = !initialized_ ? AdvertError::NotInitialized : AdvertError::NoAdvert;
  const ObjectHandle owner = callbacks.owner;  // before the callbacks move
  report(owner, [cb = std::move(callbacks), unit, ok, why, error] {
    if (ok && cb.loaded) cb.loaded(unit);
    if (!ok && cb.failed) cb.failed(unit, error, why);
  });
}

void AdvertService::show(const std::string& unit, AdvertShowCallbacks callbacks) {
  if (shown_ || presenter_ == nullptr || !presenter_->ready()) {
    const std::string why = shown_ ? "an advert is already showing" : "the advert picture is missing";
    const ObjectHandle owner = callbacks.owner;  // before the callbacks move
    report(owner, [cb = std::move(callbacks), unit, why] {
      if (cb.failed) cb.failed(unit, AdvertError::ShowFailed, why);
    });
    return;
  }
  // Stores a copy, because the callbacks are needed twice: started goes out below, finished or
  // failed when the advert ends. It is set before present(), so a presenter that ends the advert
  // at once finds it.
  shown_ = Shown{unit, callbacks};
  presenter_->present();
  const ObjectHandle owner = callbacks.owner;  // before the callbacks move
  report(owner, [cb = std::move(callbacks), unit] {
    if (cb.started) cb.started(unit);
  });
}

void AdvertService::report(const ObjectHandle& owner, std::function<void()> fn) {
  // Without a live owner in an engine, fn is discarded unrun. The owner is also handed to post, as
  // it may vanish before the next frame.
  SceneObject* o = owner.get();
  if (Engine* engine = o ? o->engine() : nullptr) engine->post(owner, std::move(fn));
}

std::optional<AdvertService::Shown> AdvertService::takeShown() {
  std::optional<Shown> done = std::move(shown_);
  // A moved-from optional still holds a value, so without the reset showing() would stay true.
  // Clearing before dismiss() also means that a nested finish finds nothing to end.
  shown_.reset();
  if (done && presenter_ != nullptr) presenter_->dismiss();
  return done;
}

bool AdvertService::finish(AdvertCompletion how) {
  auto done = takeShown();
  if (!done) return false;
  const ObjectHandle owner = done->callbacks.owner;  // before the callbacks move
  report(owner, [d = std::move(*done), how] {
    if (d.callbacks.finished) d.callbacks.finished(d.unit, how);
  });
  return true;
}

// Follows the same path as finish, but ends in the failed callback, with ShowFailed as the error.
bool AdvertService::fail(const std::string& message) {
  auto done = takeShown();
  if (!done) return false;
  const ObjectHandle owner = done->callbacks.owner;  // before the callbacks move
  report(owner, [d = std::move(*done), message] {
    if (d.callbacks.failed) d.callbacks.failed(d.unit, AdvertError::ShowFailed, message);
  });
  return true;
}

}  // namespace quilmera::platform
