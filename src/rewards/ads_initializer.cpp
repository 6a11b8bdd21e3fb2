#include "rewards/ads_initializer.h"

#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/services/advert_service.h"
#include "platform/services/services.h"
#include "platform/system/log.h"
#include "rewards/rewarded_ads_button.h"

namespace quilmera {

void AdsInitializer::InitializeAds() {
  _gameId = _androidGameId;  // this build runs as the Android one
  platform::AdvertInitCallbacks callbacks;
  callbacks.owner = object().handle();
  callbacks.completed = [] {
    platform::log("Advert service initialization complete.");
    // The unit is loaded as soon as the service can serve it.
    if (RewardedAdsButton::rewardedAds != nullptr) RewardedAdsButton::rewardedAds->LoadAd();
  };
  callbacks.failed = [](platform::AdvertError e, const std::string& message) {
    platform::log(std::string("Advert service initialization failed: ") + platform::advertErrorName(e) + " - " +
                  message);
  };
  engine()->services().adverts().initialize(_gameId, _testMode, std::move(callbacks));
}

}  // namespace quilmera
