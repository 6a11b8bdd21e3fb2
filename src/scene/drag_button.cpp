// The selection drag and the delete mode.
#include "scene/drag_button.h"

#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/ui/toggle.h"
#include "platform/system/log.h"
#include "scene/scene_characters.h"
#include "scene/scene_controller.h"

namespace quilmera::scene {

using platform::SceneObject;
using platform::TouchPhase;

// Follows touch 0 alone. The pick stores the gap between finger and object so that the object does
// not jump to the finger: touched at x 130 while standing at 100, deltaX is 30, and a move to 150
// puts it at 120.
void DragButton::update() {
  platform::Engine& eng = *engine();
  const platform::Touch* touch = eng.input().touch(0);
  if (touch == nullptr) return;
  const platform::Vec2 point = eng.screenToScene(touch->position);
  SceneObject& self = object();
  SceneObject* selected = eng.currentSelection();

  switch (touch->phase) {
    case TouchPhase::Began:
      if (selected == &self) {
        const platform::Vec3 p = self.worldPosition();
        deltaX = point.x - p.x;
        deltaY = point.y - p.y;
        moveAllowed = true;
        platform::log(self.name());
      }
      break;
    case TouchPhase::Moved: {
      if (selected != nullptr) {
        // Needs both the selection and a pick made when the touch began, since the deltas are set
        // only there.
        if (selected == &self && moveAllowed) self.setWorldPosition({point.x - deltaX, point.y - deltaY, 0});
        platform::log(self.name());
      }
      const platform::Vec3 local = self.localPosition();
      // Must follow the move above, which sets the scene z to 0; this puts the local z back to -1.
      self.setLocalPosition({local.x, local.y, -1});
      break;
    }
    case TouchPhase::Ended: moveAllowed = false; break;
    case TouchPhase::Stationary:
    case TouchPhase::Cancelled: break;
  }
}

void DragButton::Delete() {
  SceneObject* toggleObject = editor::findShown(*engine(), "tgDelete");
  auto* toggle = toggleObject ? toggleObject->get<platform::Toggle>() : nullptr;
  // A toggle that is not found counts as off, so nothing is deleted.
  if (toggle == nullptr || !toggle->isOn()) return;
  // Destruction waits for the end of the frame, so the object's name can still be read below.
  object().destroy();
  // Kept at once: the collection skips objects on their way out.
  if (ControlJuego* juego = sceneController(*engine()))
    juego->part<SceneCharacters>().ActualizarEscenaPersonajes(object().name(), "borrar");
}

}  // namespace quilmera::scene
