/*
 * Decides whether a rewarded advert may be shown and pays for one watched to the end.
 * ShowRewardedAd() either passes the request to RewardedAdsButton or shows the time left; the
 * button calls finalizoAd() once the advert completes, and that sets the chest's extra credit and
 * presses the chest. Two stored values steer the choice: the advert count, read through
 * ManejadorDatos, and the start of the wait, held by waitStart_, which start() creates.
 */
#include "rewards/ads_controller.h"

#include <string>

#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"
#include "records/manejador_datos.h"
#include "rewards/chest_opening.h"
#include "rewards/chest_script.h"
#include "rewards/reward_services.h"
#include "rewards/rewarded_ads_button.h"

namespace quilmera {

platform::SingleInstance<AdsController> AdsController::Instance;

namespace {

void setLabel(const platform::ObjectHandle& panel, const char* name, const std::string& text) {
  platform::SceneObject* p = panel.get();
  editor::setLabelText(p != nullptr ? p->findDescendant(name) : nullptr, text);
}

void logFailure(const char* what, const Status& s) {
  if (!s) platform::log(std::string(what) + ": " + s.error());
}

}  // namespace

void AdsController::start() {
  Instance.bind(*this);
  waitStart_ = std::make_unique<rewards::StoredWaitStart>(
      "advert wait", [] { return ManejadorDatos::Instance().obtenerTiempoEspera(); },
      [](const std::string& t) { return ManejadorDatos::Instance().actualizarTiempoEspera(t); });
  waitStart_->load(rewards::clockNow(*engine()));
}

void AdsController::onDestroy() { Instance.release(*this); }

platform::Ticks AdsController::ultimoAnuncioVisto() {
  // Before start() has run there is no stored wait yet, so this answers 0, the value for "never".
  return waitStart_ ? waitStart_->current(rewards::clockNow(*engine())) : 0;
}

bool AdsController::isRewardedAdReady() {
  return rewards::waitOver(rewards::clockNow(*engine()), ultimoAnuncioVisto(), msToWait);
}

void AdsController::ShowRewardedAd(bool chest) {
  editor::playSound(object().handle());
  const Result<int> stored = ManejadorDatos::Instance().obtenerAnuncios();
  if (!stored) platform::log("stored advert count could not be read, counting the limit as reached: " + stored.error());
  // An unreadable count is taken as 5, so 5 < limite fails below and no limited advert is shown.
  const int n = stored ? *stored : limite;
  RewardedAdsButton* button = RewardedAdsButton::rewardedAds.get();
  // The chest's advert skips both the wait and the limit.
  if (chest) {
    if (button != nullptr) button->ShowAd();
    return;
  }
  if (isRewardedAdReady()) {
    if (n < limite) {
      // The reward stays the scene's reward name ("none": the chest). The
      // chest panel's prize picture ("moneda") names no reward, so taking its
      // name would make a watched advert pay nothing.
      if (button != nullptr) button->ShowAd();
      return;
    }
    // The wait begins at this refused request, not when the last advert was watched: with 5
    // stored, the next press sets the start to now.
    logFailure("the advert wait could not be stored", waitStart_->set(rewards::clockNow(*engine())));
    platform::log(std::to_string(static_cast<long long>(msToWait)));
    platform::log("you have reached your limit today!");
  } else if (stored) {
    // Reached when a request comes during the wait. A count that could not be read is not
    // overwritten.
    logFailure("the advert count could not be reset", ManejadorDatos::Instance().resetearAnuncios());
  }
  // Read again after the branches, so that the panel counts from a wait begun just above.
  showTimeLeft(ultimoAnuncioVisto());
}

void AdsController::showTimeLeft(platform::Ticks since) {
  const float left = rewards::secondsLeft(rewards::clockNow(*engine()), since, msToWait);
  editor::setShown(panelCofre, false);
  editor::setShown(panelConfirmacion, true);
  setLabel(panelConfirmacion, "texto1", platform::tr("Comeback tomorrow!"));
  setLabel(panelConfirmacion, "texto2", platform::tr("Time left: {}", {rewards::countdownText(left)}));
}

void AdsController::finalizoAd(bool showResult) {
  if (!showResult) {
    platform::log("Hubo un error al reproducir el ad.");
    editor::setShown(panelCofre, false);
    return;
  }
  platform::log("El ad se mostró por completo.");
  // A watched advert pays what its button promises: one opening of the
  // chest, an extra one while the free one is locked.
  if (ChestScript* chest = ChestScript::Instance.get(); chest && chest->precioReal != 0) chest->addchest = 1;
  // The credit has to be set before this: the opening runs a second later and refuses a locked
  // chest unless addchest is 1. activarCofre() acts only while idItemCompra is "none".
  if (platform::SceneObject* o = editor::findShown(*engine(), "ControlJuego")) {
    if (auto* juego = static_cast<ControlJuego*>(o->behaviourByClass("ControlJuego")))
      juego->part<ChestOpening>().activarCofre(idItemCompra);
  }
  logFailure("the advert count could not be stored", ManejadorDatos::Instance().actualizarAnuncios());
  editor::setShown(panelCofre, false);
  editor::setShown(panelCofre, true);
}

}  // namespace quilmera
