// The size a speech bubble's text is drawn at: the largest of a few steps
// at which the whole text, wrapped, fits the bubble's text box, so a word or
// two reads large and the longest text a bubble takes stays inside its frame.
#pragma once

#include <string>

#include "platform/engine/geometry.h"

namespace quilmera::scene {

// Text sizes tried, largest first (reference-screen units).
inline constexpr float kBubbleTextSizes[] = {40, 34, 28, 24, 20, 16};

// The largest size of kBubbleTextSizes at which `text` fits `box`, else the
// smallest.
float bubbleTextSize(const std::string& text, platform::Vec2 box);

}  // namespace quilmera::scene
