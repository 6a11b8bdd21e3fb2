// Rows of the parts' shared 512 x 768 canvas (y down) that the figure's
// behaviours go by: where its feet rest, its eyes' line, its head's top.
// Every part's rect spans the whole canvas, as the figure's own does.
#pragma once

#include "platform/engine/core/geometry.h"

namespace quilmera::editor {

inline constexpr float kCanvasRows = 768;
inline constexpr float kFeetRow = 730, kEyeLineRow = 305, kHeadTopRow = 122;

// The canvas row as a height in the space of a part (or the figure) whose rect is `rect`.
inline float canvasRowY(const platform::RectF& rect, float row) { return rect.y + rect.h * (1 - row / kCanvasRows); }

}  // namespace quilmera::editor
