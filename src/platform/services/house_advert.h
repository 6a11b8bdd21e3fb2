// HouseAdvert: the full-screen panel that shows the app's own advert for the
// advert service, with a countdown; closing it before the end skips the
// advert, the end completes it. It sits on a shown object (it presents for
// its engine's service from the scene's start) and shows and hides `panel`.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/services/advert_service.h"

namespace quilmera::platform {

class HouseAdvert : public BehaviourOf<HouseAdvert>, public AdvertPresenter {
 public:
  ObjectHandle panel;      // the advert panel, hidden while no advert runs
  ObjectHandle picture;    // an image: the advert itself
  ObjectHandle countdown;  // a label: the seconds left
  float seconds = 5;       // how long an advert runs

  HouseAdvert() = default;
  HouseAdvert(const HouseAdvert& o)
      : BehaviourOf(o), panel(o.panel), picture(o.picture), countdown(o.countdown), seconds(o.seconds) {}

  // The panel's close button.
  void close();

  bool ready() const override;
  void present() override;
  void dismiss() override;

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void showSecondsLeft();
  bool presenting_ = false;
  float left_ = 0;
};

}  // namespace quilmera::platform
