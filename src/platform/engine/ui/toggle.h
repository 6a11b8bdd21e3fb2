// Toggle: an on/off control with change handlers; a tap flips it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/core/object_handle.h"
#include "platform/engine/ui/ui_control.h"

namespace quilmera::platform {

class Toggle : public ComponentOf<Toggle, UiControl> {
 public:
  using Handler = std::function<void(bool)>;
  bool isOn() const { return on_; }
  // Sets the state; handlers run when it changes (unless notify is false).
  void setOn(bool on, bool notify = true);
  void addHandler(Handler fn) { handlers_.push_back(std::move(fn)); }
  void clearHandlers() { handlers_.clear(); }
  // Object shown while on (the check mark), optional.
  void setCheckMark(const ObjectHandle& mark);
  void pointerUp(Vec2, bool inside) override;
  void remapHandles(const HandleRemap& remap) override;

 private:
  bool on_ = false;
  std::vector<Handler> handlers_;
  ObjectHandle checkMark_;
};

}  // namespace quilmera::platform
