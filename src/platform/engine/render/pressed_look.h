// The pressed look of a held button, as phone toolkits draw it: the button and
// everything inside it shrink a little about the button's centre and take a
// deeper shade of their own colours, until the touch ends or turns into a scroll.
#pragma once

#include <algorithm>

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/colour_space.h"

namespace quilmera::platform {

inline constexpr float kPressedScale = 0.94f;
inline constexpr float kPressedValue = 0.86f;  // multiplies the colour's brightness

// An image's colour while pressed: darker and a little richer, so a pastel
// goes deeper in its own hue instead of greying. White and greys, which have
// no hue of their own, take a soft lilac (the interface's own tint).
inline Colour pressedColour(Colour c) {
  Hsv hsv = rgbToHsv(c);
  hsv.v *= kPressedValue;
  if (hsv.s < 0.06f) {
    hsv.h = 0.75f;
    hsv.s = 0.16f;
  } else {
    hsv.s = std::min(1.0f, hsv.s * 1.25f + 0.05f);
  }
  Colour out = hsvToRgb(hsv);
  out.a = c.a;
  return out;
}

// `m` (the button's local-to-screen map) shrunk about the centre of `rect`.
inline Affine2 pressedTransform(const Affine2& m, const RectF& rect) {
  const Vec2 c{rect.x + rect.w / 2, rect.y + rect.h / 2};
  return m * Affine2::translate(c) * Affine2::scale({kPressedScale, kPressedScale}) * Affine2::translate({-c.x, -c.y});
}

}  // namespace quilmera::platform
