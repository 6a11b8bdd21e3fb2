// AdvertService: rewarded adverts on this machine. There is no advert network
// here, so adverts are house adverts of the app shown by a panel of the scene
// (a HouseAdvert registers itself as the presenter). The calls follow a
// phone's rewarded-advert service: initialise, load a unit, show a unit; each
// reports back through its callbacks one frame later (posted to the engine
// of the callbacks' owner), never from inside the call, and a callback whose
// owner is gone by then, or never was in a scene, is dropped.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

enum class AdvertError { NotInitialized, NoAdvert, ShowFailed };
// A readable name for log lines ("NO_ADVERT").
const char* advertErrorName(AdvertError e);

enum class AdvertCompletion { Completed, Skipped };

struct AdvertInitCallbacks {
  ObjectHandle owner;
  std::function<void()> completed;
  std::function<void(AdvertError, const std::string& message)> failed;
};

struct AdvertLoadCallbacks {
  ObjectHandle owner;
  std::function<void(const std::string& unit)> loaded;
  std::function<void(const std::string& unit, AdvertError, const std::string& message)> failed;
};

struct AdvertShowCallbacks {
  ObjectHandle owner;
  std::function<void(const std::string& unit)> started;
  std::function<void(const std::string& unit, AdvertCompletion)> finished;
  std::function<void(const std::string& unit, AdvertError, const std::string& message)> failed;
};

// What shows an advert: the scene's advert panel.
class AdvertPresenter {
 public:
  virtual ~AdvertPresenter() = default;
  // Whether an advert can be shown (its picture is there).
  virtual bool ready() const = 0;
  virtual void present() = 0;
  virtual void dismiss() = 0;
};

class AdvertService {
 public:
  void initialize(const std::string& gameId, bool testMode, AdvertInitCallbacks callbacks);
  void load(const std::string& unit, AdvertLoadCallbacks callbacks);
  void show(const std::string& unit, AdvertShowCallbacks callbacks);

  // The panel that presents adverts (null: none, showing fails).
  void setPresenter(AdvertPresenter* presenter) { presenter_ = presenter; }
  AdvertPresenter* presenter() const { return presenter_; }

  // Ends the advert being shown (the panel's close button and countdown, the
  // automation driver). False when none is shown.
  bool finish(AdvertCompletion how);
  bool fail(const std::string& message);
  bool showing() const { return shown_.has_value(); }

 private:
  struct Shown {
    std::string unit;
    AdvertShowCallbacks callbacks;
  };
  std::optional<Shown> takeShown();
  // Runs fn at the start of the owner's engine's next frame, unless the owner is gone by then.
  static void report(const ObjectHandle& owner, std::function<void()> fn);

  AdvertPresenter* presenter_ = nullptr;
  bool initialized_ = false;
  std::optional<Shown> shown_;
};

}  // namespace quilmera::platform
