// The trash: what the drag brings to it, and its lit look.
#include "scene/borrar_script.h"

#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/physics/physics.h"
#include "scene/scene_characters.h"
#include "scene/scene_controller.h"
#include "scene/scene_history.h"

namespace quilmera::scene {

namespace {

// Lit: a brighter red, a little larger, so it shows at a glance what a release does.
constexpr platform::Colour kLitColour{1, 0.23f, 0.33f, 1};
constexpr float kLitScale = 1.2f;

platform::RectF boxOf(const platform::SceneObject& o) {
  if (const auto* body = o.get<platform::BoxBody>()) return platform::bodyBox(*body);
  return o.worldTransform().bounds(o.localRect());
}

}  // namespace

void BorrarScript::awake() {
  if (platform::Image* image = editor::imageOf(&object())) restColour_ = image->colour();
  restScale_ = object().localScale();
}

bool BorrarScript::holds(platform::Vec2 scenePoint) const {
  return object().activeInHierarchy() && boxOf(object()).contains(scenePoint);
}

bool BorrarScript::covers(const platform::SceneObject& dragged) const {
  return object().activeInHierarchy() && !boxOf(object()).intersect(boxOf(dragged)).empty();
}

void BorrarScript::setLit(bool lit) {
  if (lit == lit_) return;
  lit_ = lit;
  if (platform::Image* image = editor::imageOf(&object())) image->setColour(lit ? kLitColour : restColour_);
  object().setLocalScale(lit ? platform::Vec3{restScale_.x * kLitScale, restScale_.y * kLitScale, restScale_.z}
                             : restScale_);
}

void BorrarScript::showForDrag(bool shown) {
  if (!shown) setLit(false);
  object().setActive(shown);
}

void BorrarScript::take(platform::SceneObject& dragged) {
  const std::string nombre = dragged.name();
  editor::playSound(buttonClick);
  // Destroying waits for the end of the frame; the tag keeps the object out
  // of the prop collection that follows at once.
  dragged.setTag("none");
  dragged.destroy();
  if (ControlJuego* juego = sceneController(*engine())) {
    juego->part<SceneCharacters>().ActualizarEscenaPersonajes(nombre, "borrar");
    if (auto* history = juego->object().get<SceneHistory>()) history->trashDropped();
  }
  showForDrag(false);
}

}  // namespace quilmera::scene
