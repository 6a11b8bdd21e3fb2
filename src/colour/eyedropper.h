// Eyedropper: on the picker's eyedropper toggle ("tgEyedropper"). While it
// is on, the next touch on the figure takes the colour of the screen's pixel
// under it as the picked colour (ColorPickerV::takeColour) and the toggle
// goes off; touches elsewhere are left to the controls under them. Closing
// the picker switches it off too.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::colour {

class Eyedropper : public platform::BehaviourOf<Eyedropper> {
 public:
  platform::ObjectHandle figure;  // the figure whose pixels may be taken

  void update() override;
  void onDisable() override;
};

}  // namespace quilmera::colour
