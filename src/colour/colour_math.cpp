#include "colour/colour_math.h"

#include <algorithm>
#include <cmath>

namespace quilmera::colour {

namespace {

std::uint8_t channel8(float x) {
  const float scaled = std::clamp(x, 0.0f, 1.0f) * 255.0f;
  // The default rounding mode rounds halves to the even neighbour.
  return static_cast<std::uint8_t>(std::nearbyint(scaled));
}

}  // namespace

Colour8 toColour8(platform::Colour c) { return {channel8(c.r), channel8(c.g), channel8(c.b), channel8(c.a)}; }

platform::Colour fromColour8(Colour8 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace quilmera::colour
