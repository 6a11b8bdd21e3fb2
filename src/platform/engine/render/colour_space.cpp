/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors, picked by the largest
 * channel one way and by the scaled hue the other; alpha is dropped and comes back as 1.
 */
#include "platform/engine/render/colour_space.h"

#include <algorithm>
#include <cmath>

namespace quilmera::platform {

Hsv rgbToHsv(Colour c) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float delta = max - min;
  Hsv out;
  out.v = max;
  if (delta <= 0.0f) return out;  // grey: hue and saturation 0
  out.s = max > 0.0f ? delta / max : 0.0f;
  float h;
  if (max == c.r) h = (c.g - c.b) / delta;
  else if (max == c.g) h = 2.0f + (c.b - c.r) / delta;
  else h = 4.0f + (c.r - c.g) / delta;
  h /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, wrapped to about 0.917.
  if (h < 0.0f) h += 1.0f;
  out.h = h;
  return out;
}

Colour hsvToRgb(Hsv hsv) {
  const float s = std::clamp(hsv.s, 0.0f, 1.0f);
  const float v = std::clamp(hsv.v, 0.0f, 1.0f);
  if (s <= 0.0f) return {v, v, v, 1.0f};
  float h = hsv.h - std::floor(hsv.h);  // wrap into [0, 1)
  h *= 6.0f;
  // A tiny negative hue can round to exactly 1 when wrapped, so sector 6 is folded back to 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - static_cast<float>(static_cast<int>(h));
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

}  // namespace quilmera::platform
