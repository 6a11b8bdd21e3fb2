/*
 * Presents a scene panel as the advert and counts down to the reward. It registers as the
 * service's presenter on awake; the service then calls present, and either the countdown or close
 * ends the advert through finish, which calls back into dismiss to hide the panel.
 */
#include "platform/services/house_advert.h"

#include <cmath>
#include <string>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/services/services.h"
#include "platform/system/translations.h"

namespace quilmera::platform {

void HouseAdvert::awake() { engine()->services().adverts().setPresenter(this); }

void HouseAdvert::onDestroy() {
  AdvertService& service = engine()->services().adverts();
  // Another panel may have registered since, and its registration must survive this one's end.
  if (service.presenter() == this) service.setPresenter(nullptr);
}

bool HouseAdvert::ready() const {
  const SceneObject* o = picture.get();
  const Image* image = o != nullptr ? o->get<Image>() : nullptr;
  return image != nullptr && image->sprite() != nullptr;
}

void HouseAdvert::present() {
  presenting_ = true;
  left_ = seconds;
  if (SceneObject* p = panel.get()) p->setActive(true);
  showSecondsLeft();
}

void HouseAdvert::dismiss() {
  presenting_ = false;
  if (SceneObject* p = panel.get()) p->setActive(false);
}

void HouseAdvert::close() {
  if (presenting_) engine()->services().adverts().finish(AdvertCompletion::Skipped);
}

void HouseAdvert::update() {
  if (!presenting_) return;
  left_ -= engine()->time().unscaledDeltaTime;
  if (left_ <= 0) {
    engine()->services().adverts().finish(AdvertCompletion::Completed);
    return;
  }
  showSecondsLeft();
}

void HouseAdvert::showSecondsLeft() {
  SceneObject* o = countdown.get();
  // Rounded up, so 4.2 seconds left shows 5 and 0.3 still shows 1.
  if (auto* label = o != nullptr ? o->get<Label>() : nullptr)
    label->setText(tr("Reward in {}", {std::to_string(static_cast<int>(std::ceil(left_)))}));
}

}  // namespace quilmera::platform
