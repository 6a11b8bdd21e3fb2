// ExampleColorReceiver: takes the HSB picker's reports and tints the part of
// the open category live; its apply button puts the last colour on again.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera {

class ExampleColorReceiver : public platform::BehaviourOf<ExampleColorReceiver> {
 public:
  platform::ObjectHandle picker;       // the object with the HSB picker it listens to
  platform::Colour color{1, 1, 1, 1};  // the last reported colour, as opaque RGB

  void start() override;
  // hsba: hue, saturation, brightness and alpha, each 0..1.
  void OnColorChange(platform::Colour hsba);
  void AplicarColor();
};

}  // namespace quilmera
