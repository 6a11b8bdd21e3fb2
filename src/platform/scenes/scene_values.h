// Reading the value texts of scene files: numbers, blank-separated vectors,
// colours ("r g b a" in 0..1 or "#rrggbb[aa]"), truth values and rotations
// ("DEG" about z or a quaternion "x y z w"). Each throws std::invalid_argument
// with a short reason on bad text; the builder adds file and line.
#pragma once

#include <string_view>

#include "platform/engine/core/geometry.h"

namespace quilmera::platform::scene_values {

float number(std::string_view text);
int integer(std::string_view text);
bool truth(std::string_view text);
Vec2 vec2(std::string_view text);
Vec3 vec3(std::string_view text);
Colour colour(std::string_view text);
Quat rotation(std::string_view text);

}  // namespace quilmera::platform::scene_values
