// Finding the scene's controller.
#include "scene/scene_controller.h"

#include "editor/scene_access.h"

namespace quilmera::scene {

ControlJuego* sceneController(platform::Engine& engine) {
  platform::SceneObject* o = editor::findShown(engine, "ControlJuego");
  // The controller is looked up again on every call, so callers must test each result for null.
  return o ? o->get<ControlJuego>() : nullptr;
}

}  // namespace quilmera::scene
