// ControlFondo: shows or clears the one background picture behind the editor
// and the composed scene (the scene object "fondo").
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/render/sprite.h"

namespace quilmera::scene {

class ControlFondo : public platform::BehaviourOf<ControlFondo> {
 public:
  platform::ObjectHandle fondo;  // the background image
  std::string mascara;           // resource path of the picture shown without a background

  // Shows `mascara`.
  void QuitarFondo();
  // Shows the packaged background "Sprites/fondo/" + nombre; no picture when there is none.
  void ponerFondo(const std::string& nombre);
  // Shows a picture (the imported background).
  void ponerFondo(const platform::SpritePtr& picture);
};

}  // namespace quilmera::scene
