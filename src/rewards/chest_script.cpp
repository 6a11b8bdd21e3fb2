#include "rewards/chest_script.h"

#include "editor/scene_access.h"
#include "platform/engine/label.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/single_instance.h"
#include "platform/system/log.h"
#include "records/manejador_datos.h"
#include "rewards/reward_services.h"

namespace quilmera {

ChestScript* ChestScript::Instance = nullptr;

namespace {

void setText(const platform::ObjectHandle& h, const std::string& text) {
  platform::SceneObject* o = h.get();
  if (auto* label = o != nullptr ? o->get<platform::Label>() : nullptr) label->setText(text);
}

}  // namespace

ChestScript::ChestScript(const ChestScript& other)
    : BehaviourOf(other), price(other.price), adButton(other.adButton), chestTimer(other.chestTimer),
      precioReal(other.precioReal), addchest(other.addchest), freechest(other.freechest) {}

void ChestScript::awake() { platform::claimSingleInstance(Instance, *this); }

void ChestScript::onDestroy() { platform::releaseSingleInstance(Instance, *this); }

void ChestScript::start() {
  lastOpen_ = std::make_unique<rewards::StoredWaitStart>(
      "chest time", [] { return ManejadorDatos::Instance().obtenerCofre(); },
      [](const std::string& t) { return ManejadorDatos::Instance().actualizarCofre(t); });
  lastOpen_->load(rewards::clockNow(*engine()));
  if (!isChestReady()) freechest = false;
}

platform::Ticks ChestScript::lastChestOpen() { return lastOpen_ ? lastOpen_->current(rewards::clockNow(*engine())) : 0; }

bool ChestScript::isChestReady() {
  const platform::Ticks now = rewards::clockNow(*engine());
  return lastOpen_ != nullptr && rewards::waitOver(now, lastOpen_->current(now), msToWait);
}

void ChestScript::update() {
  if (freechest) return;
  if (isChestReady()) {
    setText(price, "00");
    precioReal = 0;
    freechest = true;
    setText(chestTimer, "GET FOR FREE!");
    return;
  }
  setText(price, "30");
  precioReal = 30;
  const platform::Ticks now = rewards::clockNow(*engine());
  setText(chestTimer, rewards::countdownText(rewards::secondsLeft(now, lastOpen_->current(now), msToWait)));
}

void ChestScript::clickButton() {
  if (lastOpen_ != nullptr) {
    if (const Status stored = lastOpen_->set(rewards::clockNow(*engine())); !stored)
      platform::log("the chest's opening time could not be stored: " + stored.error());
  }
  freechest = false;
}

}  // namespace quilmera
