/*
 * Runs the chest's 24-hour timer. start() loads the stored time of the last free opening, update()
 * turns it into the price and countdown, and clickButton() stores a new time and locks the chest
 * again. freechest is the switch between them: while true, update() has nothing to do.
 */
#include "rewards/chest_script.h"

#include "editor/scene_access.h"
#include "platform/engine/core/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"
#include "records/manejador_datos.h"
#include "rewards/reward_services.h"

namespace quilmera {

platform::SingleInstance<ChestScript> ChestScript::Instance;

// lastOpen_ cannot be copied and stays null; the copy's own start() creates it.
ChestScript::ChestScript(const ChestScript& other)
    : BehaviourOf(other),
      price(other.price),
      adButton(other.adButton),
      chestTimer(other.chestTimer),
      precioReal(other.precioReal),
      addchest(other.addchest),
      freechest(other.freechest) {}

void ChestScript::awake() {
  if (!Instance.claim(*this)) object().destroy();
}

void ChestScript::onDestroy() { Instance.release(*this); }

void ChestScript::start() {
  lastOpen_ = std::make_unique<rewards::StoredWaitStart>(
      "chest time", [] { return ManejadorDatos::Instance().obtenerCofre(); },
      [](const std::string& t) { return ManejadorDatos::Instance().actualizarCofre(t); });
  lastOpen_->load(rewards::clockNow(*engine()));
  // A copy or setFreechest() may have left the flag true, which would keep update() from showing
  // the countdown.
  if (!isChestReady()) freechest = false;
}

platform::Ticks ChestScript::lastChestOpen() {
  return lastOpen_ ? lastOpen_->current(rewards::clockNow(*engine())) : 0;
}

float ChestScript::secondsLeft() {
  const platform::Ticks now = rewards::clockNow(*engine());
  // Without a loaded time the wait counts as begun now, so the chest is not taken for free.
  return rewards::secondsLeft(now, lastOpen_ ? lastOpen_->current(now) : now, msToWait);
}

// Exactly 0 seconds left is still locked, the same limit as in update().
bool ChestScript::isChestReady() { return lastOpen_ != nullptr && secondsLeft() < 0.0f; }

void ChestScript::update() {
  if (freechest || lastOpen_ == nullptr) return;
  const float left = secondsLeft();
  if (left < 0.0f) {
    editor::setLabelText(price.get(), "00");
    precioReal = 0;
    freechest = true;
    editor::setLabelText(chestTimer.get(), platform::tr("GET FOR FREE!"));
    return;
  }
  editor::setLabelText(price.get(), "30");
  precioReal = 30;
  editor::setLabelText(chestTimer.get(), rewards::countdownText(left));
}

Status ChestScript::clickButton() {
  if (lastOpen_ != nullptr) {
    if (const Status stored = lastOpen_->set(rewards::clockNow(*engine())); !stored)
      return fail("the chest's opening time could not be stored: " + stored.error());
  }
  // Cleared only once the time is stored; the next update() then locks the price at 30.
  freechest = false;
  return {};
}

}  // namespace quilmera
