// GridLayout: places its object's children in cells, in creation (child)
// order, starting at the top-left, rows first. A fixed count of columns (or
// rows) constrains the grid; the object's rect grows to hold every cell.
// Without one the grid takes as many columns as its width holds, centred.
#pragma once

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

class GridLayout : public ComponentOf<GridLayout> {
 public:
  enum class Constraint { Flexible, FixedColumns, FixedRows };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  float padding = 0;  // around the cells, in reference units
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;
  // Whether the rect is resized to fit the cells (content of a scroll view).
  bool fitRect = true;

  // Places the shown children now (the engine also does it before drawing and hit tests).
  void arrange();
  // Column and row count for n children.
  void dimensions(int n, int& columns, int& rows) const;
};

}  // namespace quilmera::platform
