// OptionMarks: on an open options grid ("PANEL" + category) it marks the slot
// of the option the part is wearing (the slot's "Worn" ring drawn) and gives
// empty options their "none" sign (the "None" child shown on slots whose
// picture is the empty sprite). It looks again only when the worn picture or
// the number of slots changed.
#pragma once

#include <cstddef>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/sprite.h"

namespace quilmera::editor {

class OptionMarks : public platform::BehaviourOf<OptionMarks> {
 public:
  void lateUpdate() override;

 private:
  // The ring picture, taken from the template's mark the first time.
  platform::SpritePtr ringOf(const platform::Image& mark);
  platform::SpritePtr ring_;
  const platform::Sprite* worn_ = nullptr;
  std::size_t slots_ = 0;
  bool marked_ = false;
};

}  // namespace quilmera::editor
