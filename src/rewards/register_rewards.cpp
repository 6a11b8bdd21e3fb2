/*
 * Registers the reward behaviours under their class names, with the fields and methods that can be
 * reached by name. The strings are keys: AdsController, for one, finds the controller as
 * "ControlJuego", so renaming a C++ member does not change its key, while changing a string breaks
 * whoever uses it.
 */
#include "rewards/register_rewards.h"

#include "editor/control_juego.h"
#include "platform/services/house_advert.h"
#include "rewards/ads_controller.h"
#include "rewards/ads_initializer.h"
#include "rewards/chest_opening.h"
#include "rewards/chest_script.h"
#include "rewards/currency_controller.h"
#include "rewards/rewarded_ads_button.h"
#include "rewards/store_control.h"

namespace quilmera::rewards {

void registerBehaviours(platform::BehaviourRegistry& registry) {
  // Both methods belong to the ChestOpening part, so part<ChestOpening> is given as the way from
  // the controller to the object they run on.
  registry.add<ControlJuego>("ControlJuego")
      .method("activarCofre", &ControlJuego::part<ChestOpening>, &ChestOpening::activarCofre)
      .method("activarPanelConfirmacion", &ControlJuego::part<ChestOpening>, &ChestOpening::activarPanelConfirmacion);
  // addchest is a field, so a chest can start with an extra opening. precioReal is left out
  // because update() computes it.
  registry.add<ChestScript>("ChestScript")
      .field("price", &ChestScript::price)
      .field("adButton", &ChestScript::adButton)
      .field("chestTimer", &ChestScript::chestTimer)
      .field("addchest", &ChestScript::addchest);
  // AddCurrency() logs its failures; code that needs the outcome, such as ChestOpening, calls
  // addCoins() directly.
  registry.add<CurrencyController>("CurrencyController")
      .field("textoMonedas", &CurrencyController::textoMonedas)
      .field("coinsAnimacion", &CurrencyController::coinsAnimacion)
      .method("AddCurrency", &CurrencyController::AddCurrency)
      .method("RemoveCurrency", &CurrencyController::RemoveCurrency);
  registry.add<StoreControl>("StoreControl")
      .field("cofre", &StoreControl::cofre)
      .field("audioClick", &StoreControl::audioClick)
      .method("cambiarPantalla", &StoreControl::cambiarPantalla);
  registry.add<AdsController>("AdsController")
      .field("panelCofre", &AdsController::panelCofre)
      .field("panelConfirmacion", &AdsController::panelConfirmacion)
      .field("idItemCompra", &AdsController::idItemCompra)
      .method("ShowRewardedAd", &AdsController::ShowRewardedAd);
  // ShowAd() is not registered; AdsController::ShowRewardedAd() calls it.
  registry.add<RewardedAdsButton>("RewardedAdsButton")
      .field("_androidAdUnitId", &RewardedAdsButton::_androidAdUnitId)
      .field("_iOSAdUnitId", &RewardedAdsButton::_iOSAdUnitId)
      .method("LoadAd", &RewardedAdsButton::LoadAd);
  // awake() already uses these fields, so they need their values before it runs. _gameId is left
  // out, being copied from _androidGameId.
  registry.add<AdsInitializer>("AdsInitializer")
      .field("_androidGameId", &AdsInitializer::_androidGameId)
      .field("_iOSGameId", &AdsInitializer::_iOSGameId)
      .field("_testMode", &AdsInitializer::_testMode);
  registry.add<platform::HouseAdvert>("HouseAdvert")
      .field("panel", &platform::HouseAdvert::panel)
      .field("picture", &platform::HouseAdvert::picture)
      .field("countdown", &platform::HouseAdvert::countdown)
      .field("seconds", &platform::HouseAdvert::seconds)
      .method("close", &platform::HouseAdvert::close);
}

}  // namespace quilmera::rewards
