// ControlJuego: the composed scene's stored state that the editor touches.
#include "editor/control_juego.h"

namespace quilmera {

void ControlJuego::guardarFondo(const std::string& nombre) {
  personajeslista.Fondo = nombre;
  // The background alone is read back only with a stored scene, so the first
  // choice on an empty scene stores the (empty) scene with it.
  if (sceneStored_) {
    manager->guardarFondoEscena(nombre);
  } else {
    manager->guardarPersonajes(personajeslista);
    sceneStored_ = true;
  }
}

}  // namespace quilmera
