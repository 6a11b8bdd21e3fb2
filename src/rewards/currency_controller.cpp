/*
 * Keeps the player's coin balance in memory, in the store and on its label. start() reads it;
 * addCoins() and RemoveCurrency() change it, then refresh the label. balanceRead_ guards them all:
 * after a failed read no change is accepted, so the stored value is not overwritten with a balance
 * that began at 0.
 */
#include "rewards/currency_controller.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/label.h"
#include "platform/system/log.h"
#include "records/manejador_datos.h"

namespace quilmera {

platform::SingleInstance<CurrencyController> CurrencyController::Instance;

namespace {

// A label on the object itself comes before one among its children; null when there is neither.
platform::Label* labelOn(platform::SceneObject* o) {
  if (o == nullptr) return nullptr;
  if (auto* own = o->get<platform::Label>()) return own;
  return o->getInChildren<platform::Label>(true);
}

}  // namespace

void CurrencyController::awake() {
  if (!Instance.claim(*this)) object().destroy();
}

void CurrencyController::onDestroy() { Instance.release(*this); }

void CurrencyController::start() {
  const Result<int> stored = ManejadorDatos::Instance().obtenerMondeas();
  if (stored) {
    dineroDelJugador = *stored;
  } else {
    // From here on both adding and removing are refused, and the label shows "?" in place of a
    // number.
    balanceRead_ = false;
    platform::log("stored coin balance could not be read, it is left as it is: " + stored.error());
  }
  showBalance();
}

void CurrencyController::AddCurrency(int cantidad) {
  if (const Result<int> added = addCoins(cantidad); !added) platform::log("the coins were not added: " + added.error());
}

Result<int> CurrencyController::addCoins(int cantidad) {
  if (!balanceRead_) return fail("the stored coin balance could not be read");
  // The balance stops at its maximum instead of wrapping round.
  const long long wanted = static_cast<long long>(dineroDelJugador) + std::max(cantidad, 0);
  // The sum is made in long long so that it cannot overflow. From 2147483640, adding 30 wants
  // 2147483670, is cut to 2147483647 and adds 7. A negative amount counts as 0.
  const int balance = static_cast<int>(std::min<long long>(wanted, std::numeric_limits<int>::max()));
  // Stored first: on failure the balance in memory, the label and the popup stay as they were.
  // ChestOpening calls this inside its transaction, so there the write still awaits the commit.
  if (const Status written = ManejadorDatos::Instance().actualizarMondeas(balance); !written)
    return fail("the coin balance could not be stored: " + written.error());
  // Must be taken before dineroDelJugador is replaced, or the difference would be 0.
  const int added = balance - dineroDelJugador;
  if (added < cantidad) platform::log("the coin balance is at its maximum: " + std::to_string(balance));
  dineroDelJugador = balance;
  if (auto* popup = labelOn(coinsAnimacion.get())) popup->setText("+" + std::to_string(added));
  showBalance();
  activarAnimacionMonedas();
  return added;
}

bool CurrencyController::RemoveCurrency(int cantidad) {
  // The exact amount is enough: 30 coins pay for 30 and leave 0.
  if (dineroDelJugador < cantidad || !balanceRead_) {
    platform::log("You dont have enough coins to complete this transaction");
    return false;
  }
  dineroDelJugador -= cantidad;
  platform::log("you paid" + std::to_string(cantidad));
  showBalance();
  storeBalance();
  return true;
}

void CurrencyController::activarAnimacionMonedas() {
  platform::SceneObject* popup = coinsAnimacion.get();
  if (auto* animator = popup != nullptr ? popup->get<platform::Animator>() : nullptr) animator->setTrigger("aparecer");
}

void CurrencyController::showBalance() {
  if (auto* label = labelOn(textoMonedas.get())) label->setText(balanceRead_ ? std::to_string(dineroDelJugador) : "?");
}

void CurrencyController::storeBalance() {
  if (!balanceRead_) {
    platform::log("the coin balance is not stored over an unreadable stored value");
    return;
  }
  if (const Status written = ManejadorDatos::Instance().actualizarMondeas(dineroDelJugador); !written)
    platform::log("the coin balance could not be stored: " + written.error());
}

}  // namespace quilmera
