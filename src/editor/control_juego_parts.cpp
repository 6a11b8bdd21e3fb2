// ControlJuego: moving the active part up, down or back to its initial
// height, and re-applying a stored mirror when a character is placed.
#include <cmath>

#include "editor/category_model.h"
#include "editor/control_juego.h"
#include "editor/part_turns.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"

namespace quilmera {

using platform::SceneObject;

void ControlJuego::moverItem(int arriba) {
  SceneObject* grid = editor::findShownWithTag(scene(), "panel");
  if (grid == nullptr) return;
  const std::string c = editor::removeAll(grid->name(), "PANEL");
  if (editor::inList(itemsNoP, c)) return;
  SceneObject* part = editor::findShown(scene(), c);
  if (part == nullptr) return;
  platform::Vec3 p = part->localPosition();
  if (arriba == 0) {
    p.y -= 1;
  } else if (arriba == 1) {
    p.y += 1;
  } else {
    auto initial = pInicial.find(c);
    if (initial == pInicial.end()) return;
    p.y = initial->second.y;
  }
  part->setLocalPosition(p);
}

void ControlJuego::rotarObjetoActivo(const std::string& panelActivo) {
  SceneObject* part = currentPart(panelActivo);
  if (part == nullptr) return;
  if (panelActivo != editor::kHeldItem) {
    // Placing never undoes a mirror.
    editor::setMirrored(*part, true);
    return;
  }
  platform::Vec3 p = part->localPosition();
  part->setLocalPosition({std::fabs(p.x), p.y, 0});
  if (editor::loggedZAngle(*part) <= 121) editor::turnAboutZ(*part, 120);
}

}  // namespace quilmera
