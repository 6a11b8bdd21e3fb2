// OpcionSeleccionada: a plain handler for option buttons laid out in the
// scene itself, whose own name is the sprite to show.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"

namespace quilmera {

class OpcionSeleccionada : public platform::BehaviourOf<OpcionSeleccionada> {
 public:
  // Shows "Sprites/" + categoria + "/" + the pressed button's name on the
  // part named `categoria`; no sound, no pupil or dress rule.
  void CambiarItem(const std::string& categoria);
};

}  // namespace quilmera
