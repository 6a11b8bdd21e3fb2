// STAND-IN for the scene composer's controller part, which replaces it (and
// this file) when it lands: a character deleted from the gallery also leaves
// the stored scene, as ActualizarEscenaPersonajes(nombre, "borrar") does.
#pragma once

#include "editor/controller_parts.h"

namespace quilmera::editor {

class SceneStandIn : public ControllerPart {
 public:
  void personajeBorrado(const std::string& nombre) override;
};

}  // namespace quilmera::editor
