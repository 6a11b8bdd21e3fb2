/*
 * Fits the portrait editor to the window by recomputing positions from the visible size on each
 * pass and writing only those that differ. Camera and interface share one test, twoColumns, so
 * they change layout together. ColumnPlace needs awake to run before place, because each landscape
 * layout is derived from the portrait values read there.
 */
#include "editor/columns.h"

#include "platform/engine/core/camera.h"
#include "platform/engine/core/engine.h"

namespace quilmera::editor {

// A 1920 wide landscape screen gives x = (1920 - 1080) / 2 = 420, so its left edge is at 420 - 960
// = -540, the figure column's own left edge. Raising the aim by kLandscapeDrop makes the stage
// appear lower.
platform::Vec2 ColumnView::aimFor(platform::Vec2 visible) {
  if (!twoColumns(visible)) return {0, (platform::kReferenceHeight - visible.y) / 2};
  return {(visible.x - kFigureColumnWidth) / 2, (platform::kReferenceHeight - visible.y) / 2 + kLandscapeDrop};
}

void ColumnView::aim() {
  const platform::Vec2 at = aimFor(engine()->screen().visibleSize());
  const platform::Vec3 here{at.x, at.y, 0};
  for (platform::SceneObject* o : {&object(), interface.get(), backdrop.get(), picture.get()})
    if (o != nullptr && o->localPosition() != here) o->setLocalPosition(here);
}

void ColumnPlace::awake() {
  portraitLayout_ = object().layout();
  portraitX_ = object().localPosition().x;
}

void ColumnPlace::place() {
  platform::SceneObject& o = object();
  const platform::Vec2 screen = engine()->screen().visibleSize();
  if (!twoColumns(screen)) {
    if (!landscape_) return;
    // Back to the scene's own layout; a height others moved (a raised
    // figure) stays.
    landscape_ = false;
    o.setLayout(portraitLayout_);
    o.setLocalPosition({portraitX_, o.localPosition().y, o.localPosition().z});
    return;
  }
  landscape_ = true;
  const float width = o.parent() ? o.parent()->rectSize().x : screen.x;
  // Anchors are fractions of the parent: at width 1920 the split is 0.5625, centring the figure
  // column at 0.28125 and the options at 0.78125. A parent no wider than the column is halved.
  const float split = width > kFigureColumnWidth ? kFigureColumnWidth / width : 0.5f;
  const bool options = column == "options";
  const float from = options ? split : 0, to = options ? 1 : split;
  platform::RectLayout l = portraitLayout_;
  platform::Vec3 p{portraitX_, o.localPosition().y, o.localPosition().z};
  if (stretch) {
    l.anchorMin.x = from;
    l.anchorMax.x = to;
    l.size.x = 0;
    p.x = 0;
  } else {
    l.anchorMin.x = l.anchorMax.x = (from + to) / 2;
  }
  if (top > 0) {
    if (l.anchorMin.y != l.anchorMax.y) {
      // Over the height: from the screen's foot up to `top` below its top.
      l.anchorMin.y = 0;
      l.anchorMax.y = 1;
      l.pivot.y = 0;
      l.size.y = -top;
      p.y = 0;
    } else {
      l.anchorMin.y = l.anchorMax.y = 1;
      l.pivot.y = 1;
      p.y = -top;
    }
  }
  const platform::RectLayout& now = o.layout();
  if (l.size != now.size || l.pivot != now.pivot || l.anchorMin != now.anchorMin || l.anchorMax != now.anchorMax)
    o.setLayout(l);
  if (p != o.localPosition()) o.setLocalPosition(p);
}

}  // namespace quilmera::editor
