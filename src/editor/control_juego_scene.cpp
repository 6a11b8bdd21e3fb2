// ControlJuego: the composed scene's stored state that the editor touches.
#include "editor/control_juego.h"

#include "platform/engine/engine.h"

namespace quilmera {

void ControlJuego::guardarFondo(const std::string& nombre) {
  personajeslista.Fondo = nombre;
  // The background alone is read back only with a stored scene, so the first
  // choice on an empty scene stores the (empty) scene with it.
  const Status stored = sceneStored_ ? manager->guardarFondoEscena(nombre) : manager->guardarPersonajes(personajeslista);
  if (!stored) {
    scene().failures().report("the background could not be stored", stored.error());
    return;
  }
  sceneStored_ = true;
}

}  // namespace quilmera
