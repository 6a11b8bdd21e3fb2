// The pressed look of a held button, as phone toolkits draw it: the button and
// everything inside it shrink a little about the button's centre and darken,
// until the touch ends or turns into a scroll.
#pragma once

#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

inline constexpr float kPressedScale = 0.94f;
inline constexpr float kPressedShade = 0.82f;  // multiplies red, green and blue

// `m` (the button's local-to-screen map) shrunk about the centre of `rect`.
inline Affine2 pressedTransform(const Affine2& m, const RectF& rect) {
  const Vec2 c{rect.x + rect.w / 2, rect.y + rect.h / 2};
  return m * Affine2::translate(c) * Affine2::scale({kPressedScale, kPressedScale}) * Affine2::translate({-c.x, -c.y});
}

}  // namespace quilmera::platform
