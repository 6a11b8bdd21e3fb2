// UiControl: the base of controls that take presses (buttons, toggles,
// sliders, text inputs). Pressing one makes it the current interface selection.
// How a control draws is its ControlLook (render/control_look.h).
#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/control_look.h"

namespace quilmera::platform {

class UiControl : public ControlLook {
 public:
  // Whether presses reach this control.
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // A touch began on the control at a scene point.
  virtual void pointerDown(Vec2 /*scenePoint*/) {}
  // The touch moved (scene point) while it began on this control.
  virtual void pointerDrag(Vec2 /*scenePoint*/) {}
  // The touch ended; `inside` when it ended over the control (a click).
  virtual void pointerUp(Vec2 /*scenePoint*/, bool /*inside*/) {}

 protected:
  UiControl() = default;
  UiControl(const UiControl&) = default;

 private:
  bool interactable_ = true;
};

}  // namespace quilmera::platform
