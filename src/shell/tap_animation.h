// TapAnimation: the tap effect. Where a touch begins, its object jumps to the
// touch and plays its animator's state "TapAnimation".
#pragma once

#include "platform/engine/core/behaviour.h"

namespace quilmera::shell {

class TapAnimation : public platform::BehaviourOf<TapAnimation> {
 public:
  void update() override;
};

}  // namespace quilmera::shell
