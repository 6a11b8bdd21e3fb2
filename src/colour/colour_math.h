// Colour arithmetic of the picker: 8-bit steps with ties to even, products,
// and the standard RGB <-> HSV conversions of the platform, in single precision.
#pragma once

#include <cstdint>

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/colour_space.h"

namespace quilmera::colour {

struct Colour8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Colour8, Colour8) = default;
};

// Each channel clamped to 0..1, times 255, rounded to nearest (ties to even).
Colour8 toColour8(platform::Colour c);
// Each channel divided by 255.
platform::Colour fromColour8(Colour8 c);
// To 8 bits and back.
inline platform::Colour quantised(platform::Colour c) { return fromColour8(toColour8(c)); }

using platform::Hsv;
using platform::hsvToRgb;
using platform::rgbToHsv;

// Channel-by-channel product, alpha included.
inline platform::Colour multiply(platform::Colour a, platform::Colour b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace quilmera::colour
