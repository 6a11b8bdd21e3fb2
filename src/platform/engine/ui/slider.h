// Slider: a value in 0..1 with change handlers; dragging along its rect sets it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/core/object_handle.h"
#include "platform/engine/ui/ui_control.h"

namespace quilmera::platform {

class Slider : public ComponentOf<Slider, UiControl> {
 public:
  using Handler = std::function<void(float)>;
  float value() const { return value_; }
  // Clamped to 0..1; handlers run when it changes (unless notify is false).
  void setValue(float v, bool notify = true);
  void addHandler(Handler fn) { handlers_.push_back(std::move(fn)); }
  void clearHandlers() { handlers_.clear(); }
  // Horizontal (default) or vertical.
  bool vertical() const { return vertical_; }
  void setVertical(bool v) { vertical_ = v; }
  // Object moved along the rect to show the value (the handle), optional.
  void setHandle(const ObjectHandle& h) { handle_ = h; }
  void pointerDown(Vec2 p) override;
  void pointerDrag(Vec2 p) override;
  void remapHandles(const HandleRemap& remap) override;

 private:
  void setFromPoint(Vec2 p);
  float value_ = 0;
  bool vertical_ = false;
  std::vector<Handler> handlers_;
  ObjectHandle handle_;
};

}  // namespace quilmera::platform
