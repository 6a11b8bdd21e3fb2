// HeadwearFit: on a figure (the editor's own and each character on the
// scene) it fits the ears to the hat worn over them. A hat drawn with an ear
// room (catalogue/part_masks.h) hides the ears inside that room, which moves
// and mirrors with the hat; the ears stand in front of any other hat (the hat
// is cut where the ears are). It looks again only when the hat or the ears
// change.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/render/sprite.h"

namespace quilmera::editor {

class HeadwearFit : public platform::BehaviourOf<HeadwearFit> {
 public:
  void lateUpdate() override;

 private:
  const platform::Sprite* hat_ = nullptr;
  const platform::Sprite* ears_ = nullptr;
  bool fitted_ = false;
};

}  // namespace quilmera::editor
