// Scene-laid option buttons.
#include "editor/opcion_seleccionada.h"

#include "catalogue/sprites.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"

namespace quilmera {

// Takes the pressed button from the engine's current selection and its name as the option; without
// a selection, or an image on the part, nothing changes.
void OpcionSeleccionada::CambiarItem(const std::string& categoria) {
  platform::SceneObject* pressed = engine()->currentSelection();
  if (pressed == nullptr) return;
  if (auto* image = editor::imageOf(editor::findShown(*engine(), categoria)))
    image->setSprite(catalogue::Sprites::of(*engine()).option(categoria, pressed->name()));
}

}  // namespace quilmera
