// DicGrafico's life cycle: Instance and the coin picture.
#include "catalogue/dic_grafico.h"

#include "platform/engine/core/engine.h"
#include "platform/services/services.h"

namespace quilmera {

// Binds the live catalogue object to Instance and loads its coin picture on awake, then releases
// it on destruction.
platform::SingleInstance<DicGrafico> DicGrafico::Instance;

void DicGrafico::awake() {
  Instance.bind(*this);
  // The path is read once, so changing monedaPath later leaves moneda as it was.
  moneda = engine()->services().resources().load(monedaPath);
}

void DicGrafico::onDestroy() { Instance.release(*this); }

void registerCatalogueBehaviours(platform::BehaviourRegistry& registry) {
  registry.add<DicGrafico>("DicGrafico").field("monedaPath", &DicGrafico::monedaPath);
}

}  // namespace quilmera
