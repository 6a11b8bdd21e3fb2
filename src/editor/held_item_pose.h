// HeldItemPose: on a figure (the editor's own and each character on the
// scene) it shows the held item, once a turn has taken it to the other hand,
// as its mirror image there, so a wand or a flag still points up. The held
// item's turn about z (what is read and kept of it) stays as it is; only its
// picture changes.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace quilmera::editor {

class HeldItemPose : public platform::BehaviourOf<HeldItemPose> {
 public:
  void lateUpdate() override;
};

}  // namespace quilmera::editor
