// GridLayout: places its object's children in cells, in creation (child)
// order, starting at the top-left, rows first. A fixed count of columns (or
// rows) constrains the grid; the object's rect grows to hold every cell.
// Without one the grid takes as many columns as its width holds, centred.
#pragma once

#include <optional>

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

  // Places the shown children now (the engine also does it before drawing and
  // hit tests); nothing to do while the children, the settings and the rect
  // are as at the last arrangement.
  void arrange();
  // Column and row count for n children.
  void dimensions(int n, int& columns, int& rows) const;

 private:
  // What the last arrangement was made for; a copy of the grid starts without.
  struct Arranged {
    unsigned long long childrenRevision = 0;
    Vec2 cellSize, spacing, layoutSize, pivot, rect;
    float padding = 0;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 0;
    bool fitRect = false;
    friend bool operator==(const Arranged&, const Arranged&) = default;
  };
  struct Memo {
    Memo() = default;
    Memo(const Memo&) {}
    Memo& operator=(const Memo&) {
      last.reset();
      return *this;
    }
    std::optional<Arranged> last;
  };
  Arranged wanted() const;
  Memo memo_;
};

}  // namespace quilmera::platform
