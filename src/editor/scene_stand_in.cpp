// STAND-IN: a deleted character leaves the stored scene.
#include "editor/scene_stand_in.h"

#include "editor/control_juego.h"
#include "editor/store_action.h"
#include "platform/system/log.h"

namespace quilmera::editor {

void SceneStandIn::personajeBorrado(const std::string& nombre) {
  platform::log("el personaje se borro");
  ControlJuego& control = controller();
  control.personajeslista.PersonajesLista.remove(nombre);
  runStoreAction("scene", [&] { control.manager->guardarPersonajes(control.personajeslista); });
}

}  // namespace quilmera::editor
