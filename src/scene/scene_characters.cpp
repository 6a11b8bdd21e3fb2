// The scene's character layer: copies of saved characters under the
// character container, the scene map and its storing.
#include "scene/scene_characters.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "editor/control_botones.h"
#include "editor/figure_canvas.h"
#include "editor/scene_access.h"
#include "editor/store_action.h"
#include "platform/engine/core/engine.h"
#include "platform/system/log.h"
#include "scene/background_floor.h"
#include "scene/background_import.h"
#include "scene/control_fondo.h"
#include "scene/free_place.h"
#include "scene/scene_props.h"

namespace quilmera::scene {

using platform::SceneObject;

namespace {

// A float as the shortest text that reads back to it.
std::string numberText(float v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

SceneObject* container() { return ControlBotones::instance ? ControlBotones::instance->characterContainer() : nullptr; }

// The saved record of `nombre`; nothing (with a log line) when it is missing
// or cannot be read, so a stale or damaged entry never stops the scene.
std::optional<Personaje> savedRecord(ControlJuego& juego, const std::string& nombre) {
  Result<std::optional<Personaje>> p = juego.dataManager().Cargar(nombre);
  if (!p) {
    platform::log("saved character \"" + nombre + "\" could not be read, it is left off the scene: " + p.error());
    return std::nullopt;
  }
  if (!*p) platform::log("no saved character \"" + nombre + "\": it is left off the scene");
  return std::move(*p);
}

// Every change is stored at once; a store that fails ends the action with a log line.
void storeScene(ControlJuego& juego) {
  editor::storeSucceeded(juego.engine()->failures(), "scene",
                         juego.dataManager().guardarPersonajes(juego.sceneRecord()));
}

}  // namespace

// True when the name may not get a copy: a shown object bears it, or the
// container (shown or not) already holds a copy of it.
bool SceneCharacters::nameTaken(const std::string& nombre) const {
  if (editor::findShown(*controller().engine(), nombre) != nullptr) return true;
  SceneObject* c = container();
  return c != nullptr && c->findChild(nombre) != nullptr;
}

// A copy of the character template under the container, named `nombre`, at
// `position` relative to the container; the editor's own figure is hidden.
SceneObject* SceneCharacters::newCopy(const std::string& nombre, platform::Vec3 position) {
  ControlJuego& juego = controller();
  SceneObject* c = container();
  if (c == nullptr || !juego.characterTemplate()) {
    platform::log("no character container or template: \"" + nombre + "\" is not put on the scene");
    return nullptr;
  }
  ControlBotones::instance->hideEditorFigure();
  c->setActive(true);
  SceneObject& copy = juego.engine()->instantiate(*juego.characterTemplate().get(), c);
  copy.setName(nombre);
  copy.setLocalPosition(position);
  copy.setActive(true);
  return &copy;
}

void SceneCharacters::afterStart() {
  ControlJuego& juego = controller();
  Personaje editing = juego.getPersonaje();
  cargarEscenaPersonajes();
  // The editor opens on its own figure and record, over the stored
  // background: the rebuilt characters and props wait, hidden, for the scene
  // mode, which shows the characters again and places the props from
  // storage. Shown in the editor, the copies would take the dressing while a
  // save stored the hidden figure under the name of the last one placed.
  juego.setPersonaje(std::move(editing));
  if (ControlBotones::instance) ControlBotones::instance->verEditorMulti("editor");
  characterReset();
}

void SceneCharacters::storedSceneReloaded() {
  ControlJuego& juego = controller();
  const bool sceneMode = ControlBotones::instance && ControlBotones::instance->sceneModeOn();
  Personaje editing = juego.getPersonaje();
  // Copies are dressed in the scene mode, as at start.
  if (!sceneMode && ControlBotones::instance) ControlBotones::instance->verEditorMulti("multi");
  cargarEscenaPersonajes();
  juego.setPersonaje(std::move(editing));
  if (!sceneMode) {
    if (ControlBotones::instance) ControlBotones::instance->verEditorMulti("editor");
    characterReset();
  }
}

void SceneCharacters::personajeBorrado(const std::string& nombre) {
  // Its copy goes even while the container is hidden (the list is open in the
  // editor mode). Only the container's child: any other object that bears the
  // name ("fondo", "Canvas") is part of the app, not the character.
  SceneObject* c = container();
  if (SceneObject* copy = c ? c->findChild(nombre) : nullptr) copy->destroy();
  ActualizarEscenaPersonajes(nombre, "borrar");
}

void SceneCharacters::characterReset() { controller().part<SceneProps>().colocarObjetoDragrable({}); }

void SceneCharacters::editorCharacterOpened() {
  const platform::ObjectHandle& control = controller().backgroundControl();
  if (auto* fondo = control ? control->get<ControlFondo>() : nullptr) fondo->QuitarFondo();
}

void SceneCharacters::sceneModeEntered(bool propsStored) {
  ControlJuego& juego = controller();
  if (propsStored) juego.part<SceneProps>().colocarObjetoDragrable(juego.sceneProps());
  juego.part<BackgroundImport>().mostrarFondo(juego.sceneRecord().Fondo.value_or(""));
}

void SceneCharacters::cargarEscenaPersonajes() {
  ControlJuego& juego = controller();
  if (!juego.sceneProps().empty()) juego.part<SceneProps>().colocarObjetoDragrable(juego.sceneProps());
  const std::string fondo = juego.sceneRecord().Fondo.value_or("");
  if (!fondo.empty()) juego.part<BackgroundImport>().mostrarFondo(fondo);

  for (const auto& [nombre, pos] : juego.sceneRecord().PersonajesLista.entries()) {
    if (nombre.empty() || nameTaken(nombre)) continue;
    std::optional<Personaje> record = savedRecord(juego, nombre);
    if (!record) continue;
    if (newCopy(nombre, {pos.x, pos.y, pos.z}) == nullptr) return;
    juego.setPersonaje(std::move(*record));
    juego.colocarPersonaje(juego.getPersonaje());
  }
}

void SceneCharacters::showMap() {
  ControlJuego& juego = controller();
  SceneObject* c = container();
  if (c == nullptr) return;
  const OrderedNameMap& mapa = juego.sceneRecord().PersonajesLista;
  for (const auto& child : c->children())
    if (!child->destroyPending() && !mapa.contains(child->name())) child->destroy();
  const auto liveCopy = [c](const std::string& nombre) -> SceneObject* {
    for (const auto& child : c->children())
      if (child->name() == nombre && !child->destroyPending()) return child.get();
    return nullptr;
  };
  std::size_t place = 0;
  for (const auto& [nombre, pos] : mapa.entries()) {
    SceneObject* copy = liveCopy(nombre);
    if (copy == nullptr) {
      std::optional<Personaje> record = savedRecord(juego, nombre);
      if (!record || (copy = newCopy(nombre, {pos.x, pos.y, pos.z})) == nullptr) continue;
      juego.setPersonaje(std::move(*record));
      juego.colocarPersonaje(juego.getPersonaje());
    }
    copy->setLocalPosition({pos.x, pos.y, pos.z});
    copy->setSiblingIndex(place++);
  }
}

void SceneCharacters::standAtFreePlace(SceneObject& item) {
  std::vector<const SceneObject*> layers;
  if (const SceneObject* c = container()) layers.push_back(c);
  if (const SceneObject* props = controller().propsLayer().get()) layers.push_back(props);
  moveToFreePlace(item, layers);
}

void SceneCharacters::standOnFloor(SceneObject& item, float feetY) {
  const SceneObject* background = editor::findShown(*controller().engine(), "fondo");
  const std::optional<float> floor = background ? floorLineY(*background) : std::nullopt;
  if (!floor) {
    standAtFreePlace(item);
    return;
  }
  std::vector<const SceneObject*> layers;
  if (const SceneObject* c = container()) layers.push_back(c);
  if (const SceneObject* props = controller().propsLayer().get()) layers.push_back(props);
  const platform::Vec3 origin = item.worldPosition();
  const float feetBelow = origin.y - item.worldTransform().apply({0, feetY}).y;
  // A portrait screen taller than the backgrounds are drawn for shows their
  // floor under the scene's bar: feet then stand just above the bar, in view.
  constexpr float kClearOfBar = 60;
  const float bar = barTop(layers);
  moveAlongLine(item, layers, (*floor < bar ? bar + kClearOfBar : *floor) + feetBelow);
}

float SceneCharacters::barTop(std::span<const SceneObject* const> layers) const {
  const SceneObject* bar = ControlBotones::instance ? ControlBotones::instance->sceneBar() : nullptr;
  if (bar == nullptr || layers.empty() || !bar->activeInHierarchy()) return -std::numeric_limits<float>::infinity();
  const platform::RectF under = bar->worldTransform().bounds(bar->localRect());
  const platform::RectF stage = layers.front()->worldTransform().bounds(layers.front()->localRect());
  // In two columns the bar stands beside the stage, not under it.
  if (under.x >= stage.x + stage.w || stage.x >= under.x + under.w) return -std::numeric_limits<float>::infinity();
  return under.y + under.h;
}

void SceneCharacters::CargarPersonajeMulti(const std::string& per) {
  ControlJuego& juego = controller();
  if (per.empty() || nameTaken(per)) return;
  std::optional<Personaje> record = savedRecord(juego, per);
  if (!record) return;
  SceneObject* copy = newCopy(per, {record->X, record->Y, 0});
  if (copy == nullptr) return;
  // On the floor, beside what is already there, not over it.
  standOnFloor(*copy, editor::canvasRowY(copy->localRect(), editor::kFeetRow));
  juego.setPersonaje(std::move(*record));
  platform::log(per + "     " + juego.getPersonaje().Name.value_or(""));
  AgregarEscenaPersonajes(juego.getPersonaje());
  juego.colocarPersonaje(juego.getPersonaje());
}

void SceneCharacters::AgregarEscenaPersonajes(const Personaje& p) {
  ControlJuego& juego = controller();
  const std::string nombre = p.Name.value_or("");
  // A name already entered keeps its place (remove, then enter again).
  // Where its copy was put (the container's origin when it has none).
  SceneObject* c = container();
  const SceneObject* copy = c ? c->findChild(nombre) : nullptr;
  const platform::Vec3 at = copy ? copy->localPosition() : platform::Vec3{0, 0, 0};
  juego.placeInSceneRecord(nombre, StoredPosition{at.x, at.y, 0});
  storeScene(juego);
}

void SceneCharacters::ActualizarEscenaPersonajes(const std::string& nombre, const std::string& tipo) {
  ControlJuego& juego = controller();
  if (nombre.find("ObjetoDrag") != std::string::npos || nombre.find("TextoDrag") != std::string::npos) {
    juego.part<SceneProps>().agregarObjetoDragrable();
    editor::storeSucceeded(juego.engine()->failures(), "props", juego.dataManager().guardarDrags(juego.sceneProps()));
    return;
  }
  if (tipo == "guardar") {
    SceneObject* c = container();
    SceneObject* copy = c ? c->findChild(nombre) : nullptr;
    if (copy == nullptr) return;
    const platform::Vec3 p = copy->localPosition();
    platform::log(numberText(p.x) + "   y    " + numberText(p.y));
    juego.placeInSceneRecord(nombre, StoredPosition{p.x, p.y, 0});
  } else {
    platform::log("el personaje se borro");
    juego.removeFromSceneRecord(nombre);
  }
  storeScene(juego);
}

}  // namespace quilmera::scene
