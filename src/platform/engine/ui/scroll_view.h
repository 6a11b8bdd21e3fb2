// ScrollView: clips its descendants to its own rect and scrolls a content
// object (a child) by drags and the mouse wheel. The content's size comes
// from its layout (a grid sizes its own rect to fit its cells).
#pragma once

#include "platform/engine/core/object_handle.h"
#include "platform/engine/ui/ui_control.h"

namespace quilmera::platform {

class ScrollView : public ComponentOf<ScrollView, UiControl> {
 public:
  const ObjectHandle& content() const { return content_; }
  void setContent(const ObjectHandle& content) { content_ = content; }
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void setDirections(bool horizontal, bool vertical);
  // Scroll offset of the content from its resting place, in reference units
  // (positive x moves content left, positive y moves it up), clamped to the content.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o);
  // Wheel: positive steps scroll towards the start, vertically when the view
  // scrolls vertically, else horizontally.
  void wheel(float steps);
  void pointerDown(Vec2 p) override;
  void pointerDrag(Vec2 p) override;
  void remapHandles(const HandleRemap& remap) override;
  bool clipsDescendants() const override { return true; }

 private:
  void apply();
  ObjectHandle content_;
  bool horizontal_ = false;
  bool vertical_ = true;
  Vec2 offset_{};
  Vec2 dragStart_{};
  Vec2 offsetAtDrag_{};
  Vec3 contentRest_{};
  bool restKnown_ = false;
};

}  // namespace quilmera::platform
