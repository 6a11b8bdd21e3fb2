/*
 * Loads and shows the rewarded advert unit through the advert service. awake() picks the unit id
 * that both calls use, so it must run first. AdsInitializer asks for the first load once the
 * service is ready; after a completed advert the reward goes to AdsController and the next load
 * follows.
 */
#include "rewards/rewarded_ads_button.h"

#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/services/advert_service.h"
#include "platform/services/services.h"
#include "platform/system/log.h"
#include "rewards/ads_controller.h"

namespace quilmera {

platform::SingleInstance<RewardedAdsButton> RewardedAdsButton::rewardedAds;

namespace {

std::string failureLine(const char* what, const std::string& unit, platform::AdvertError e,
                        const std::string& message) {
  // No blank is put between `what` and the unit, so `what` has to end with its own, as in "Error
  // loading Ad Unit ".
  return std::string(what) + unit + ": " + platform::advertErrorName(e) + " - " + message;
}

}  // namespace

void RewardedAdsButton::awake() {
  rewardedAds.bind(*this);
  _adUnitId = _androidAdUnitId;  // the same unit on every platform
}

void RewardedAdsButton::onDestroy() { rewardedAds.release(*this); }

void RewardedAdsButton::LoadAd() {
  platform::log("Loading Ad: " + _adUnitId);
  load();
}

void RewardedAdsButton::load() {
  platform::AdvertLoadCallbacks callbacks;
  callbacks.owner = object().handle();
  callbacks.loaded = [](const std::string& unit) { platform::log("Ad Loaded: " + unit); };
  callbacks.failed = [](const std::string& unit, platform::AdvertError e, const std::string& message) {
    platform::log(failureLine("Error loading Ad Unit ", unit, e, message));
  };
  engine()->services().adverts().load(_adUnitId, std::move(callbacks));
}

void RewardedAdsButton::ShowAd() {
  platform::AdvertShowCallbacks callbacks;
  callbacks.owner = object().handle();
  callbacks.finished = [this](const std::string& unit, platform::AdvertCompletion how) {
    // Only this unit, watched to the end, pays; any other outcome leaves the reward and the advert
    // count alone.
    if (unit != _adUnitId || how != platform::AdvertCompletion::Completed) return;
    platform::log("Rewarded advert completed");
    if (AdsController::Instance != nullptr) AdsController::Instance->finalizoAd(true);
    // Loads again after the reward, so that a later ShowAd() can have an advert ready.
    load();
  };
  callbacks.failed = [](const std::string& unit, platform::AdvertError e, const std::string& message) {
    platform::log(failureLine("Error showing Ad Unit ", unit, e, message));
  };
  engine()->services().adverts().show(_adUnitId, std::move(callbacks));
}

}  // namespace quilmera
