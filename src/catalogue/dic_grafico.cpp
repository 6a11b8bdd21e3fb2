// DicGrafico's life cycle: Instance and the coin picture.
#include "catalogue/dic_grafico.h"

#include "platform/resources/resource_store.h"

namespace quilmera {

DicGrafico* DicGrafico::Instance = nullptr;

void DicGrafico::awake() {
  Instance = this;
  moneda = platform::ResourceStore::packaged().load(monedaPath);
}

void DicGrafico::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void registerCatalogueBehaviours(platform::BehaviourRegistry& registry) {
  registry.add<DicGrafico>("DicGrafico").field("monedaPath", &DicGrafico::monedaPath);
}

}  // namespace quilmera
