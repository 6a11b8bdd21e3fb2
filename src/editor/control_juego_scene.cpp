// ControlJuego: the composed scene's stored state that the editor touches.
#include "editor/control_juego.h"

#include "editor/character_history.h"
#include "platform/engine/core/engine.h"

namespace quilmera {

void ControlJuego::guardarFondo(const std::string& nombre) {
  personajeslista.Fondo = nombre;
  ++sceneRevision_;
  // The background alone is read back only with a stored scene, so the first
  // choice on an empty scene stores the (empty) scene with it.
  const Status stored =
      sceneStored_ ? manager->guardarFondoEscena(nombre) : manager->guardarPersonajes(personajeslista);
  if (!stored) {
    scene().failures().report("the background could not be stored", stored.error());
    return;
  }
  sceneStored_ = true;
}

void ControlJuego::placeInSceneRecord(const std::string& nombre, StoredPosition position) {
  // Removing a name frees its place and the next name entered takes it.
  personajeslista.PersonajesLista.remove(nombre);
  personajeslista.PersonajesLista.add(nombre, position);
  ++sceneRevision_;
}

void ControlJuego::reloadStoredScene() {
  readStoredScene();
  raise(&ControllerPart::storedSceneReloaded);
  if (auto* history = object().get<editor::CharacterHistory>()) history->storedSceneReloaded();
}

void ControlJuego::removeFromSceneRecord(const std::string& nombre) {
  personajeslista.PersonajesLista.remove(nombre);
  ++sceneRevision_;
}

}  // namespace quilmera
