// DicGrafico's life cycle: Instance and the coin picture.
#include "catalogue/dic_grafico.h"

#include "platform/engine/engine.h"
#include "platform/services/services.h"

namespace quilmera {

DicGrafico* DicGrafico::Instance = nullptr;

void DicGrafico::awake() {
  Instance = this;
  moneda = engine()->services().resources().load(monedaPath);
}

void DicGrafico::onDestroy() {
  // Clears the pointer only while it still names this object: if a second catalogue has awoken
  // since, destroying the first one must not take the newer one away.
  if (Instance == this) Instance = nullptr;
}

void registerCatalogueBehaviours(platform::BehaviourRegistry& registry) {
  registry.add<DicGrafico>("DicGrafico").field("monedaPath", &DicGrafico::monedaPath);
}

}  // namespace quilmera
