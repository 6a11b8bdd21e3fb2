// Plain white shapes that scene files can name instead of a sprite resource,
// to be tinted by the image's colour: "shape:rect", "shape:rounded W H R"
// (a W × H rounded rectangle of corner radius R pixels), "shape:circle D".
// Made once per shape text and shared; their pixels when first drawn.
#pragma once

#include <string_view>

#include "platform/engine/render/sprite.h"

namespace quilmera::platform {

inline constexpr std::string_view kShapePrefix = "shape:";

// The shape, or null when the text names none (or is out of range).
SpritePtr builtinShape(std::string_view shapeText);

}  // namespace quilmera::platform
