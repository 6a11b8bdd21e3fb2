// The tap effect follows the first touch when it begins.
#include "shell/tap_animation.h"

#include "platform/engine/core/engine.h"
#include "platform/engine/render/animator.h"

namespace quilmera::shell {

void TapAnimation::update() {
  const platform::Touch* touch = engine()->input().touch(0);
  if (!touch || touch->phase != platform::TouchPhase::Began) return;
  const platform::Vec2 at = engine()->screenToScene(touch->position);
  object().setWorldPosition({at.x, at.y, 0});
  if (auto* animator = object().get<platform::Animator>()) animator->play("TapAnimation");
}

}  // namespace quilmera::shell
