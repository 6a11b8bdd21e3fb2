// DicGrafico: the scene's single sprite catalogue object. It registers itself
// as Instance when created and holds the coin picture `moneda` shown as the
// chest's coin prize.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/behaviour_registry.h"
#include "platform/engine/render/sprite.h"
#include "platform/system/single_instance.h"

namespace quilmera {

class DicGrafico : public platform::BehaviourOf<DicGrafico> {
 public:
  static platform::SingleInstance<DicGrafico> Instance;

  // Resource path of the coin picture; scene data may point it elsewhere.
  std::string monedaPath = "moneda";
  platform::SpritePtr moneda;

  void awake() override;
  void onDestroy() override;
};

void registerCatalogueBehaviours(platform::BehaviourRegistry& registry);

}  // namespace quilmera
