// The standard RGB <-> HSV conversions in single precision.
#pragma once

#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

struct Hsv {
  float h = 0, s = 0, v = 0;  // each 0..1; a grey has h = 0 and s = 0
};

Hsv rgbToHsv(Colour c);
// Opaque RGB of a hue, saturation and value (h wraps at 1).
Colour hsvToRgb(Hsv hsv);

}  // namespace quilmera::platform
