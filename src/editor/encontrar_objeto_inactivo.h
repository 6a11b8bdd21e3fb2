// EncontrarObjetoInactivo: the shared lookup of a descendant by exact name
// that also sees hidden objects (a plain scene search sees only shown ones).
#pragma once

#include <string_view>

#include "platform/engine/core/scene_object.h"

namespace quilmera {

struct EncontrarObjetoInactivo {
  // The first object named exactly `name` among `parent` and all its
  // descendants, hidden ones included, depth first with the parent first;
  // null when there is none or no parent.
  static platform::SceneObject* EncontrarObjeto(platform::SceneObject* parent, std::string_view name);
};

}  // namespace quilmera
