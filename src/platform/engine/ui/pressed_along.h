// PressedAlong: an object that draws in the pressed look, with all it holds,
// while a button inside it is held, so a tile shows the press of its smaller
// button instead of the button's own picture alone.
#pragma once

#include <utility>

#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/control_look.h"
#include "platform/engine/ui/button.h"

namespace quilmera::platform {

class PressedAlong : public ComponentOf<PressedAlong, ControlLook> {
 public:
  explicit PressedAlong(ObjectHandle button) : button_(std::move(button)) {}

  bool drawsPressed() const override {
    const SceneObject* o = button_.get();
    const Button* b = o != nullptr ? o->get<Button>() : nullptr;
    return b != nullptr && b->held();
  }
  void remapHandles(const HandleRemap& remap) override { button_ = remap.map(button_); }

 private:
  ObjectHandle button_;
};

}  // namespace quilmera::platform
