// Deletion on contact with the trash.
#include "scene/borrar_script.h"

#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "scene/scene_characters.h"
#include "scene/scene_controller.h"

namespace quilmera::scene {

void BorrarScript::onContactBegin(platform::SceneObject& other) {
  const std::string nombre = other.name();
  editor::playSound(buttonClick);
  // Destroying waits for the end of the frame; the tag keeps the object out
  // of the prop collection that follows at once.
  other.setTag("none");
  other.destroy();
  if (ControlJuego* juego = sceneController(*engine()))
    juego->part<SceneCharacters>().ActualizarEscenaPersonajes(nombre, "borrar");
  object().setActive(false);
}

}  // namespace quilmera::scene
