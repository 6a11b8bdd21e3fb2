// DestroyAnimation: a one-shot effect that removes its object. When its
// animator enters `state` (by default the state it starts in), the object is
// destroyed once that state's length has passed.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"

namespace quilmera::shell {

class DestroyAnimation : public platform::BehaviourOf<DestroyAnimation> {
 public:
  std::string state;

  void update() override;

 private:
  bool scheduled_ = false;
};

}  // namespace quilmera::shell
