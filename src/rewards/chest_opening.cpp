#include "rewards/chest_opening.h"

#include "catalogue/dic_grafico.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/image.h"
#include "platform/system/log.h"
#include "rewards/chest_script.h"
#include "rewards/currency_controller.h"
#include "rewards/prize_table.h"
#include "rewards/reward_services.h"

namespace quilmera {

namespace {

void setShownText(platform::Engine& engine, const char* name, const std::string& text) {
  editor::setLabelText(editor::findShown(engine, name), text);
}

}  // namespace

void ChestOpening::activarCofre(const std::string& nombreItem) {
  if (nombreItem != "none") return;
  ControlJuego& c = controller();
  c.sonidoClick();
  platform::SceneObject* button = editor::findShown((*c.engine()), "btnComprar");
  if (auto* animator = button != nullptr ? button->get<platform::Animator>() : nullptr)
    animator->setTrigger("isPressed");
  (*c.engine()).invokeAfter(c.object().handle(), 1.0, [this] { activarPanelConfirmacion(); });
}

void ChestOpening::activarPanelConfirmacion() {
  ControlJuego& c = controller();
  platform::Engine& engine = (*c.engine());
  c.sonidoClick();
  ChestScript* chest = ChestScript::Instance.get();
  if (chest == nullptr) return;
  if (chest->precioReal != 0 && chest->addchest != 1) {
    editor::setShown(c.chestConfirmationPanel(), true);
    setShownText(engine, "texto1", "SORRY!");
    setShownText(engine, "texto2", "Comeback tomorrow to unlock another chest!.");
    platform::log("you dont have enough");
    return;
  }
  if (chest->precioReal != 0) {
    chest->addchest = 0;
    editor::setShown(chest->adButton, true);
  } else {
    chest->clickButton();
    editor::setShown(chest->adButton, false);
  }
  editor::setShown(c.chestPrizePanel(), true);
  const int coins = rewards::coinsForDraw(rewards::drawInRange(engine, rewards::kFirstDraw, rewards::kDrawEnd));
  if (auto* picture = editor::imageOf(editor::findShown(engine, "ImageChest")); picture && DicGrafico::Instance)
    picture->setSprite(DicGrafico::Instance->moneda);
  if (CurrencyController::Instance != nullptr) CurrencyController::Instance->AddCurrency(coins);
  c.playPrizeSound();
  setShownText(engine, "texto1", "Congratulations!");
  setShownText(engine, "texto2", "You won " + std::to_string(coins) + " Coins!");
}

}  // namespace quilmera
