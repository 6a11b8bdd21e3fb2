// colorController: on each palette swatch. Applies the swatch's colour to the
// part of the open category, or deletes the swatch from the palette while
// deleting is enabled (an object tagged "ColorPicker" is shown).
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera {

class colorController : public platform::BehaviourOf<colorController> {
 public:
  platform::ObjectHandle imgColor;  // the image whose colour is applied

  void AplicarColor();
  void BorrarColor();
};

}  // namespace quilmera
