// ControlJuego: putting an option's sprite on a part. Only the images change;
// the character record's element list is rebuilt from them when saved.
#include "catalogue/sprites.h"
#include "editor/category_model.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"

namespace quilmera {

using platform::SceneObject;

platform::SpritePtr ControlJuego::emptySprite() const { return sprites().empty(); }

SceneObject* ControlJuego::currentPart(const std::string& categoria) const {
  if (!inSceneMode()) return editor::findShown(scene(), categoria);
  if (!personaje.Name) return nullptr;
  SceneObject* copy = editor::findShown(scene(), *personaje.Name);
  return copy ? copy->findChild(categoria) : nullptr;
}

bool ControlJuego::showOption(SceneObject* target, SceneObject* pupils, const std::string& setName,
                              const std::string& nombre) {
  editor::SetName set = editor::splitSet(setName);
  auto index = editor::indexAfter(nombre, set.set().size() + 1);
  if (!index) return false;
  if (auto* image = editor::imageOf(target)) image->setSprite(obtenerSprite(set.set(), *index));
  // The pupils take the index and the set of the chosen eyes.
  if (set.category == "ojos")
    if (auto* image = editor::imageOf(pupils)) image->setSprite(obtenerSprite("pupila" + set.marker, *index));
  return true;
}

void ControlJuego::CambiarItem(const std::string& categoria) {
  editor::playSound(buttonClick);
  SceneObject* pressed = scene().currentSelection();
  if (pressed == nullptr) return;
  const std::string n = pressed->name();
  editor::SetName set = editor::splitSet(categoria);
  SceneObject* target = editor::findShown(scene(), set.category);
  if (target == nullptr) return;

  if (editor::inList(n, "none")) {
    if (auto* image = editor::imageOf(target)) image->setSprite(emptySprite());
  } else {
    if (!showOption(target, editor::findShown(scene(), "pupila"), set.set(), n)) return;
    // A dress takes the shirt off (a shirt chosen later leaves the dress on).
    if (set.category == "vestido")
      if (auto* shirt = editor::imageOf(editor::findShown(scene(), "camiseta"))) shirt->setSprite(emptySprite());
  }
  if (set.category == "fondo") guardarFondo(n);
}

void ControlJuego::ponerItem(const std::string& categoria, const std::string& nombre) {
  const bool sceneMode = inSceneMode();
  if (sceneMode && categoria == "fondo") return;
  SceneObject* target = currentPart(categoria);
  if (target == nullptr) return;
  if (nombre == editor::kEmptySprite) {
    if (auto* image = editor::imageOf(target)) image->setSprite(emptySprite());
    return;
  }
  // The pupils of the same figure: the editor's own, or the copy's.
  SceneObject* pupils = sceneMode ? target->parent()->findChild("pupila") : editor::findShown(scene(), "pupila");
  editor::SetName fromName = editor::splitSet(nombre);
  showOption(target, pupils, editor::removeAll(categoria, editor::kCompra) + fromName.marker, nombre);
}

}  // namespace quilmera
