// CurrencyController: the coin balance, kept under "Monedas" and written on
// every change, its label, and the "+N" popup shown for each gain.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/system/result.h"
#include "platform/system/single_instance.h"

namespace quilmera {

class CurrencyController : public platform::BehaviourOf<CurrencyController> {
 public:
  static platform::SingleInstance<CurrencyController> Instance;

  platform::ObjectHandle textoMonedas;    // label
  platform::ObjectHandle coinsAnimacion;  // popup: a label and an animator
  int dineroDelJugador = 0;

  // Adds through addCoins; a failure goes to the log.
  void AddCurrency(int cantidad);
  // Stores the balance with `cantidad` more coins, then shows it: the coins
  // added (fewer once the balance reaches its maximum, where it stops), or
  // why nothing changed.
  Result<int> addCoins(int cantidad);
  bool RemoveCurrency(int cantidad);
  void activarAnimacionMonedas();
  void showBalance();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void storeBalance();
  // False when the stored balance did not read: it is then left as it is.
  bool balanceRead_ = true;
};

}  // namespace quilmera
