// AdsController: whether a rewarded advert may be shown, the daily limit of
// five and the 24-hour wait after it, and the reward after an advert watched
// to the end (the chest button, through the editor's controller).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/single_instance.h"
#include "rewards/stored_wait_start.h"
#include "rewards/wait_time.h"

namespace quilmera {

class AdsController : public platform::BehaviourOf<AdsController> {
 public:
  static platform::SingleInstance<AdsController> Instance;
  static constexpr int limite = 5;

  platform::ObjectHandle panelCofre;
  platform::ObjectHandle panelConfirmacion;
  std::string idItemCompra = "none";
  const float msToWait = rewards::kDayInMs;

  AdsController() = default;
  AdsController(const AdsController& o)
      : BehaviourOf(o),
        panelCofre(o.panelCofre),
        panelConfirmacion(o.panelConfirmacion),
        idItemCompra(o.idItemCompra) {}

  void ShowRewardedAd(bool chest);
  bool isRewardedAdReady();
  void showTimeLeft(platform::Ticks ultimoAnuncioVisto);
  void finalizoAd(bool showResult);
  // Local time in ticks when the limit was last reached (0: never).
  platform::Ticks ultimoAnuncioVisto();

  void start() override;
  void onDestroy() override;

 private:
  std::unique_ptr<rewards::StoredWaitStart> waitStart_;
};

}  // namespace quilmera
