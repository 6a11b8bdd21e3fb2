// The size a text is drawn at so that it fits its box: the largest of a few
// steps at which the whole text, wrapped to the box's width, is no taller
// than the box (speech bubbles, the bio card), so a short text reads large
// and the longest one a field takes stays inside.
#pragma once

#include <span>
#include <string>

#include "platform/engine/geometry.h"

namespace quilmera::editor {

// The first size of `sizes` (largest first, reference-screen units) at
// which `text`, in bold or not, fits `box`, else the last.
float fittedTextSize(const std::string& text, platform::Vec2 box, std::span<const float> sizes, bool bold = false);

}  // namespace quilmera::editor
