// Grid layout placement and scroll view offsets.
#include <algorithm>
#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll_view.h"

namespace quilmera::platform {

void GridLayout::dimensions(int n, int& columns, int& rows) const {
  // Counts from scene files may be anything: every division rounds up
  // without a sum that could pass int, and the fitted count is held to n.
  const auto across = [n](int per) { return n == 0 ? 0 : 1 + (n - 1) / per; };
  const int k = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumns) {
    columns = k;
    rows = across(k);
  } else if (constraint == Constraint::FixedRows) {
    rows = k;
    columns = across(k);
  } else {
    // Flexible: as many columns as fit the rect's width.
    const double w = double(object().rectSize().x) - 2.0 * padding;
    const double fit = std::floor((w + spacing.x) / (double(cellSize.x) + spacing.x));
    columns = std::isfinite(fit) ? static_cast<int>(std::clamp(fit, 1.0, double(std::max(1, n)))) : 1;
    rows = across(columns);
  }
  if (n == 0) columns = rows = 0;
}

GridLayout::Arranged GridLayout::wanted() const {
  const SceneObject& o = object();
  return {o.childrenRevision(), cellSize, spacing,    o.layout().size, o.layout().pivot,
          o.rectSize(),         padding,  constraint, constraintCount, fitRect};
}

void GridLayout::arrange() {
  SceneObject& o = object();
  if (memo_.last && *memo_.last == wanted()) return;
  std::vector<SceneObject*> cells;
  for (const auto& c : o.children())
    if (c->activeSelf()) cells.push_back(c.get());
  int columns = 0, rows = 0;
  dimensions(static_cast<int>(cells.size()), columns, rows);
  if (fitRect) {
    const Vec2 need{2 * padding + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
                    2 * padding + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    Vec2 size = o.layout().size;
    // Grow along the axis the constraint leaves free (columns fixed: height).
    if (constraint != Constraint::FixedRows) size.y = need.y;
    if (constraint != Constraint::Flexible) size.x = std::max(size.x, need.x);
    o.setSize(size);
  }
  const RectF r = o.localRect();
  // A flexible grid centres its columns in the width they leave over.
  const float spare = constraint == Constraint::Flexible && columns > 0
                          ? std::max(0.0f, r.w - 2 * padding - columns * cellSize.x - (columns - 1) * spacing.x) / 2
                          : 0;
  // Fixed rows fill columns first (top to bottom), otherwise rows first.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int idx = static_cast<int>(i);
    const int col = constraint == Constraint::FixedRows ? idx / std::max(1, rows) : idx % std::max(1, columns);
    const int row = constraint == Constraint::FixedRows ? idx % std::max(1, rows) : idx / std::max(1, columns);
    const Vec2 centre{r.x + padding + spare + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                      r.y + r.h - padding - row * (cellSize.y + spacing.y) - cellSize.y / 2};
    SceneObject& c = *cells[i];
    RectLayout l = c.layout();
    const Vec2 anchor = o.layout().pivot;
    if (l.size != cellSize || l.anchorMin != anchor || l.anchorMax != anchor) {
      l.size = cellSize;
      l.anchorMin = l.anchorMax = anchor;
      c.setLayout(l);
    }
    // The cell's pivot may be off centre: place the rect's centre on the cell's.
    const Vec2 pivotShift{(l.pivot.x - 0.5f) * cellSize.x, (l.pivot.y - 0.5f) * cellSize.y};
    // Anchored at the parent's pivot, so the local position is in parent-rect space.
    c.setLocalPosition({centre.x + pivotShift.x, centre.y + pivotShift.y, c.localPosition().z});
  }
  memo_.last = wanted();
}

void ScrollView::setDirections(bool horizontal, bool vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void ScrollView::setOffset(Vec2 o) {
  offset_ = o;
  apply();
}

// The wheel scrolls along the view's own axis, so a horizontal-only bar (the
// category strip) follows the ordinary wheel too.
void ScrollView::wheel(float steps) {
  const float by = steps * 60.0f;
  if (vertical_) {
    setOffset(offset_ - Vec2{0, by});
  } else if (horizontal_) {
    setOffset(offset_ - Vec2{by, 0});
  }
}

void ScrollView::pointerDown(Vec2 p) {
  dragStart_ = p;
  offsetAtDrag_ = offset_;
}

void ScrollView::pointerDrag(Vec2 p) {
  const Vec2 local0 = object().worldTransform().inverse().apply(dragStart_);
  const Vec2 local1 = object().worldTransform().inverse().apply(p);
  // Dragging up moves the content up: a larger offset.
  setOffset({offsetAtDrag_.x - (local1.x - local0.x), offsetAtDrag_.y + (local1.y - local0.y)});
}

void ScrollView::remapHandles(const HandleRemap& remap) {
  content_ = remap.map(content_);
  restKnown_ = false;
}

void ScrollView::apply() {
  SceneObject* c = content_.get();
  if (!c) return;
  if (!restKnown_) {
    contentRest_ = c->localPosition();
    restKnown_ = true;
  }
  if (GridLayout* g = c->get<GridLayout>()) g->arrange();
  // Content may scroll until its far edge meets the viewport's.
  const Vec2 view = object().rectSize();
  const Vec2 size = c->rectSize();
  const float maxX = std::max(0.0f, size.x - view.x), maxY = std::max(0.0f, size.y - view.y);
  offset_.x = horizontal_ ? std::clamp(offset_.x, 0.0f, maxX) : 0;
  offset_.y = vertical_ ? std::clamp(offset_.y, 0.0f, maxY) : 0;
  c->setLocalPosition({contentRest_.x - offset_.x, contentRest_.y + offset_.y, contentRest_.z});
}

}  // namespace quilmera::platform
