// RewardedAdsButton: the one rewarded advert unit. Loads and shows it through
// the advert service and hands a completed advert to the AdsController.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/system/single_instance.h"

namespace quilmera {

class RewardedAdsButton : public platform::BehaviourOf<RewardedAdsButton> {
 public:
  static platform::SingleInstance<RewardedAdsButton> rewardedAds;

  std::string _androidAdUnitId;
  std::string _iOSAdUnitId;
  std::string _adUnitId;

  void LoadAd();
  void ShowAd();

  void awake() override;
  void onDestroy() override;

 private:
  void load();
};

}  // namespace quilmera
