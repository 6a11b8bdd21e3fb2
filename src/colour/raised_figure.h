// RaisedFigure: on the picker panel. While the panel shows, the figure is
// made smaller and moved up into the room above the picker's card, so the
// character stays in view while it is coloured (and its pixels can be taken
// with the eyedropper); when the panel hides, the figure is put back. In a
// landscape window the card stands beside the figure, which stays as it is.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::colour {

class RaisedFigure : public platform::BehaviourOf<RaisedFigure> {
 public:
  platform::ObjectHandle figure;  // the figure's area
  float raisedY = 0;              // its local y while the panel shows
  float raisedScale = 1;          // and its scale

  void onEnable() override;
  void onDisable() override;

 private:
  platform::Vec3 restPosition_{};
  platform::Vec3 restScale_{1, 1, 1};
  bool raised_ = false;
};

}  // namespace quilmera::colour
