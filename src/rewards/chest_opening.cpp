/*
 * Opens the chest in two steps: activarCofre() plays the button press and schedules
 * activarPanelConfirmacion(), which refuses or pays. The decision rests on ChestScript's
 * precioReal and addchest, the latter set to 1 by AdsController after a watched advert. A payment
 * writes the opening time of a free chest and the new coin balance inside one store transaction,
 * and the prize card appears only after the commit.
 */
#include "rewards/chest_opening.h"

#include "catalogue/dic_grafico.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/image.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"
#include "records/manejador_datos.h"
#include "rewards/chest_script.h"
#include "rewards/currency_controller.h"
#include "rewards/prize_table.h"
#include "rewards/reward_services.h"

namespace quilmera {

namespace {

// A card's own texts: the labels below it, never those of another card.
void setCardTexts(const platform::ObjectHandle& card, const std::string& title, const std::string& text) {
  platform::SceneObject* o = card.get();
  editor::setLabelText(o ? o->findDescendant("texto1") : nullptr, title);
  editor::setLabelText(o ? o->findDescendant("texto2") : nullptr, text);
}

}  // namespace

void ChestOpening::activarCofre(const std::string& nombreItem) {
  if (nombreItem != "none") return;
  ControlJuego& c = controller();
  c.sonidoClick();
  // The button is needed for the animation alone: the opening is scheduled even when it is not
  // found.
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
  // One card at a time: a prize card left open does not cover the next answer.
  editor::setShown(c.chestPrizePanel(), false);
  editor::setShown(c.chestConfirmationPanel(), false);
  // A price of 0 is a free chest and passes. At 30 the chest is locked: addchest 1 lets it
  // through, 0 ends at the "SORRY!" card.
  if (chest->precioReal != 0 && chest->addchest != 1) {
    editor::setShown(c.chestConfirmationPanel(), true);
    setCardTexts(c.chestConfirmationPanel(), platform::tr("SORRY!"),
                 platform::tr("Comeback tomorrow to unlock another chest!."));
    platform::log("you dont have enough");
    return;
  }
  const int coins = rewards::coinsForDraw(rewards::drawInRange(engine, rewards::kFirstDraw, rewards::kDrawEnd));
  // The opening and its prize are stored together, or the chest stays as it was and says why.
  const auto failed = [&](const std::string& why) {
    platform::log("the chest was not opened: " + why);
    c.mostrarFallo(platform::tr("The chest could not be opened: {}", {why}));
  };
  CurrencyController* currency = CurrencyController::Instance.get();
  // Checked before the transaction begins, so a missing balance writes nothing.
  if (currency == nullptr) return failed("no coin balance here");
  Result<platform::PreferenceStore::Transaction> opening = ManejadorDatos::Instance().store().beginTransaction();
  if (!opening) return failed(opening.error());
  // Only a free opening restarts the 24 hours; one paid with the extra credit leaves the countdown
  // where it was.
  if (chest->precioReal == 0) {
    if (Status opened = chest->clickButton(); !opened) return failed(opened.error());
  }
  // addCoins() changes the balance in memory before the commit, so the old value is kept to put
  // back if the commit fails; otherwise the label would show coins that were not stored.
  const int before = currency->dineroDelJugador;
  Result<int> added = currency->addCoins(coins);
  if (!added) return failed(added.error());
  if (Status committed = opening->commit(); !committed) {
    currency->dineroDelJugador = before;
    currency->showBalance();
    return failed(committed.error());
  }
  // precioReal still tells which kind of opening this was: clickButton() does not touch it, and
  // ChestScript::update() sets it to 30 only later.
  if (chest->precioReal != 0) {
    chest->addchest = 0;  // the extra credit is spent
    editor::setShown(chest->adButton, true);
  } else {
    editor::setShown(chest->adButton, false);
  }
  editor::setShown(c.chestPrizePanel(), true);
  if (auto* picture = editor::imageOf(editor::findShown(engine, "ImageChest")); picture && DicGrafico::Instance)
    picture->setSprite(DicGrafico::Instance->moneda);
  c.playPrizeSound();
  // The card names the drawn prize, not the coins added. With 30 drawn and room for 5, it says 30
  // and adds the note about the maximum.
  setCardTexts(c.chestPrizePanel(), platform::tr("Congratulations!"),
               platform::tr("You won {} Coins!", {std::to_string(coins)}) +
                   (*added < coins ? " " + platform::tr("Your balance is at its maximum.") : ""));
}

}  // namespace quilmera
