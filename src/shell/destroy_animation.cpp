// The self-removing effect.
#include "shell/destroy_animation.h"

#include <algorithm>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/animator.h"

namespace quilmera::shell {

void DestroyAnimation::update() {
  auto* animator = object().get<platform::Animator>();
  if (scheduled_ || !animator) return;
  if (!state.empty() && animator->currentState() != state) return;
  // Set before the wait, so later frames do not queue a second destroy.
  scheduled_ = true;
  // A state 1.5 long entered 0.5 ago leaves 1.0; one already past its length leaves 0.
  const double left = std::max(0.0f, animator->currentLength() - animator->stateTime());
  engine()->invokeAfter(platform::ObjectHandle(&object()), left, [this] { object().destroy(); });
}

}  // namespace quilmera::shell
