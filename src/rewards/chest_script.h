// ChestScript: the daily chest's timer. Free once 24 hours have passed since
// the last free opening (price "00", "GET FOR FREE!"), otherwise locked
// (price "30" and the countdown). Its state is recomputed every frame while
// locked and survives restarts through the stored time of the last opening.
#pragma once

#include <memory>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/result.h"
#include "platform/system/single_instance.h"
#include "rewards/stored_wait_start.h"
#include "rewards/wait_time.h"

namespace quilmera {

class ChestScript : public platform::BehaviourOf<ChestScript> {
 public:
  static platform::SingleInstance<ChestScript> Instance;

  // --- scene references and data
  platform::ObjectHandle price;       // label
  platform::ObjectHandle adButton;    // the chest panel's advert button
  platform::ObjectHandle chestTimer;  // label
  int precioReal = 30;
  int addchest = 0;  // one extra opening while locked when 1
  const float msToWait = rewards::kDayInMs;

  ChestScript() = default;
  ChestScript(const ChestScript& other);

  bool Freechest() const { return freechest; }
  void setFreechest(bool on) { freechest = on; }
  // Local time of the last free opening, in ticks (0: never).
  platform::Ticks lastChestOpen();

  bool isChestReady();
  Status clickButton();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  // Of the 24 hours since the last free opening; negative once over.
  float secondsLeft();
  bool freechest = false;
  std::unique_ptr<rewards::StoredWaitStart> lastOpen_;
};

}  // namespace quilmera
