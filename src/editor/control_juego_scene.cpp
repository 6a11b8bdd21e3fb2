// ControlJuego: the composed scene's stored state that the editor touches.
#include "editor/control_juego.h"

namespace quilmera {

void ControlJuego::guardarFondo(const std::string& nombre) {
  personajeslista.Fondo = nombre;
  manager->guardarFondoEscena(nombre);
}

}  // namespace quilmera
