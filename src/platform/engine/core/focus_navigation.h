// Keyboard focus moves: Tab and Shift+Tab through the controls in their
// order on the screen's tree, the arrows to the nearest control that way,
// so a grid is walked by rows and columns. Rects are in screen pixels, y up.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

enum class FocusStep { Next, Previous, Left, Right, Up, Down };

// The control to focus among `rects` (in tab order) from `current` (none
// focused: the first, or the last for Previous). Next and Previous wrap
// round; an arrow with nothing that way stays (nullopt).
std::optional<std::size_t> stepFocus(std::span<const RectF> rects, std::optional<std::size_t> current, FocusStep step);

}  // namespace quilmera::platform
