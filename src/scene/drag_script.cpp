// The body drag: picking happens only when a touch begins.
#include "scene/drag_script.h"

#include "editor/encontrar_objeto_inactivo.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/physics/physics.h"
#include "scene/borrar_script.h"
#include "scene/scene_characters.h"
#include "scene/scene_controller.h"

namespace quilmera::scene {

using platform::SceneObject;
using platform::TouchPhase;

void DragScript::awake() {
  // The trash is hidden at rest, so it is looked up with hidden objects included.
  btnBorrar = EncontrarObjetoInactivo::EncontrarObjeto(editor::findShown(*engine(), "PanelPrincipal"), "borrar1.1");
}

BorrarScript* DragScript::trash() const { return btnBorrar ? btnBorrar->get<BorrarScript>() : nullptr; }

// The drag reaches the trash with its touch or with the object's own centre.
bool DragScript::onTrash(const BorrarScript& bin, platform::Vec2 touchPoint) const {
  const platform::Vec3 centre = object().worldPosition();
  return bin.holds(touchPoint) || bin.holds({centre.x, centre.y});
}

void DragScript::update() {
  platform::Engine& eng = *engine();
  const platform::Touch* touch = eng.input().touch(0);
  if (touch == nullptr) return;
  const platform::Vec2 point = eng.screenToScene(touch->position);
  SceneObject& self = object();
  BorrarScript* bin = trash();

  switch (touch->phase) {
    case TouchPhase::Began:
      if (eng.physics().objectAt(point) == &self) {
        if (bin) bin->showForDrag(true);
        const platform::Vec3 p = self.worldPosition();
        deltaX = point.x - p.x;
        deltaY = point.y - p.y;
        moveAllowed = true;
        // Picked up where the trash shows, it is not thrown away: only coming onto it is.
        onTrash_ = bin && onTrash(*bin, point);
      }
      break;
    case TouchPhase::Moved: {
      if (moveAllowed) {
        self.setWorldPosition({point.x - deltaX, point.y - deltaY, 0});
        entroAqui = true;
        if (bin) {
          const bool reached = onTrash(*bin, point);
          if (reached && !onTrash_) {
            moveAllowed = entroAqui = onTrash_ = false;
            bin->take(self);
            return;
          }
          onTrash_ = reached;
          bin->setLit(bin->covers(self));
        }
      }
      const platform::Vec3 local = self.localPosition();
      self.setLocalPosition({local.x, local.y, -1});
      break;
    }
    case TouchPhase::Ended:
      if (entroAqui) {
        Actualizar();
        entroAqui = false;
      }
      moveAllowed = false;
      if (bin) {
        bin->showForDrag(false);
      } else {
        editor::setShown(btnBorrar, false);
      }
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Cancelled: break;
  }
}

void DragScript::Actualizar() {
  if (ControlJuego* juego = sceneController(*engine()))
    juego->part<SceneCharacters>().ActualizarEscenaPersonajes(object().name(), "guardar");
}

}  // namespace quilmera::scene
