// Props and text boxes: made from templates under the props container
// ("ObjetosDrag"), collected by the tag "dragable", placed from a stored list.
#include "scene/scene_props.h"

#include <optional>

#include "catalogue/sprites.h"
#include "editor/category_model.h"
#include "editor/control_botones.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/toggle.h"
#include "platform/system/log.h"
#include "scene/scene_characters.h"
#include "scene/scene_controller.h"

namespace quilmera::scene {

using platform::SceneObject;

namespace {

// A name holding this marks a text box, both among the live objects and in the stored list; other
// props are treated as pictures.
constexpr std::string_view kTextoDrag = "TextoDrag";
constexpr std::string_view kFramesFolder = "Sprites/texto/";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A copy of `tmpl` at a scene point with `rotation`, moved under the props
// container keeping that point, then brought to the front (relative z -1).
SceneObject* placeCopy(ControlJuego& juego, const platform::ObjectHandle& tmpl, platform::Vec2 scenePoint,
                       platform::Quat rotation) {
  SceneObject* props = juego.propsLayer().get();
  if (props == nullptr || !tmpl) {
    platform::log("no props container or template: the prop is not placed");
    return nullptr;
  }
  SceneObject& copy = juego.engine()->instantiate(*tmpl.get(), props, {scenePoint.x, scenePoint.y, 0}, rotation);
  copy.setActive(true);
  const platform::Vec3 p = copy.localPosition();
  copy.setLocalPosition({p.x, p.y, -1});
  return &copy;
}

void showFrame(SceneObject& textBox, const std::string& frame) {
  // The frame is a file name without its folder: "texto_4" is looked up as
  // "Sprites/texto/texto_4".
  if (auto* image = editor::imageOf(&textBox); image && textBox.engine())
    image->setSprite(catalogue::Sprites::of(*textBox.engine()).single(std::string(kFramesFolder) + frame));
}

// Keeps the props layer stored as the box's text changes, so nothing typed
// waits for a drag to be kept. Set after the box got its stored text.
void followTyping(SceneObject& textBox) {
  auto* input = textBox.getInChildren<platform::TextInput>(true);
  platform::Engine* engine = textBox.engine();
  if (input == nullptr || engine == nullptr) return;
  // The handler holds the engine and a copy of the name, not the box or the controller, and finds
  // the controller at each change. The name only selects the props route; the typed text itself is
  // read from the live field when the layer is collected.
  input->setOnChanged([engine, name = textBox.name()](const std::string&) {
    if (ControlJuego* juego = sceneController(*engine))
      juego->part<SceneCharacters>().ActualizarEscenaPersonajes(name, "guardar");
  });
}

platform::Toggle* deleteToggle() {
  SceneObject* bar = ControlBotones::instance ? ControlBotones::instance->sceneButtons() : nullptr;
  SceneObject* toggle = bar ? bar->findDescendant("tgDelete") : nullptr;
  return toggle ? toggle->get<platform::Toggle>() : nullptr;
}

// A text box's field takes taps only outside the delete mode.
void followDeleteMode(SceneObject& textBox) {
  const platform::Toggle* toggle = deleteToggle();
  if (auto* input = textBox.getInChildren<platform::TextInput>(true))
    input->setInteractable(toggle == nullptr || !toggle->isOn());
}

// The picture prop's category as its stored sprite name tells it.
std::string propCategory(std::string_view name) {
  // The order matters: a name holding both words counts as "animal", and one holding neither falls
  // back to "extra".
  if (contains(name, "animal")) return "animal";
  if (contains(name, "comida")) return "comida";
  return "extra";
}

}  // namespace

void SceneProps::CrearDragables(const std::string& categoria) {
  ControlJuego& juego = controller();
  juego.sonidoClick();
  SceneObject* pressed = juego.engine()->currentSelection();
  if (pressed == nullptr) return;
  const std::string n = pressed->name();

  if (categoria == "texto") {
    const std::optional<int> index = editor::indexAfter(n, categoria.size() + 1);
    if (!index) return;
    SceneObject* box = placeCopy(juego, juego.textBoxTemplate(), {0, 0}, juego.textBoxTemplate()->worldRotation());
    if (box == nullptr) return;
    box->setLocalScale({1, 1, 1});
    box->setLocalPosition({0, 0, -1});
    juego.part<SceneCharacters>().standAtFreePlace(*box);
    const std::string frame = categoria + "_" + std::to_string(*index);
    platform::log("Resources/Sprites/texto/" + frame);
    showFrame(*box, frame);
    followTyping(*box);
    followDeleteMode(*box);
    juego.part<SceneCharacters>().ActualizarEscenaPersonajes(box->name(), "guardar");
    return;
  }

  const std::string set = categoria + (contains(n, editor::kCompra) ? std::string(editor::kCompra) : "");
  const std::optional<int> index = editor::indexAfter(n, set.size() + 1);
  if (!index) return;
  SceneObject* prop = placeCopy(juego, juego.propTemplate(), {0, 0}, juego.propTemplate()->worldRotation());
  if (prop == nullptr) return;
  prop->setLocalPosition({0, 0, -1});
  platform::SpritePtr sprite = juego.obtenerSprite(set, *index);
  if (auto* image = editor::imageOf(prop)) image->setSprite(sprite);
  // The body as large as the picture, so it is picked wherever it shows.
  if (auto* body = prop->get<platform::BoxBody>(); body && sprite)
    body->size = {static_cast<float>(sprite->width()), static_cast<float>(sprite->height())};
  // It stands on the floor by the foot of its picture.
  const platform::Image* image = editor::imageOf(prop);
  juego.part<SceneCharacters>().standOnFloor(*prop, image ? image->drawRect().y : prop->localRect().y);
  juego.part<SceneCharacters>().ActualizarEscenaPersonajes(prop->name(), "guardar");
}

void SceneProps::agregarObjetoDragrable() {
  ControlJuego& juego = controller();
  editor::setShown(juego.propsLayer(), true);
  ListaDragables lista;
  for (SceneObject* o : juego.engine()->scenes().findAllWithTag("dragable")) {
    // Objects on their way out (deleted this frame) are no longer on the scene.
    if (o->destroyPending()) continue;
    const platform::Vec3 p = o->worldPosition();
    platform::Image* image = editor::imageOf(o);
    std::optional<std::string> sprite;
    if (image && image->sprite()) sprite = image->sprite()->name();
    if (contains(o->name(), kTextoDrag)) {
      auto* input = o->getInChildren<platform::TextInput>(true);
      lista.emplace_back(ObjetoDragableLetra(p.x, p.y, o->name(), sprite,
                                             input ? std::optional<std::string>(input->text()) : std::nullopt));
    } else {
      lista.emplace_back(ObjetoDragable(p.x, p.y, sprite));
    }
  }
  lista.insert(lista.end(), unplaced_.begin(), unplaced_.end());
  juego.setSceneProps(std::move(lista));
}

void SceneProps::colocarObjetoDragrable(const ListaDragables& objetosDragables) {
  ControlJuego& juego = controller();
  SceneObject* props = juego.propsLayer().get();
  if (props == nullptr) return;
  props->setActive(true);
  for (const auto& child : props->children()) child->destroy();
  unplaced_.clear();
  if (!juego.propTemplate()) return;
  const platform::Quat rotation = juego.propTemplate()->worldRotation();

  for (const DragableEntry& entry : objetosDragables) {
    const ObjetoDragable& o = dragableBase(entry);
    const std::string name = o.Name.value_or("");
    if (contains(name, kTextoDrag)) {
      SceneObject* box = placeCopy(juego, juego.textBoxTemplate(), {o.X, o.Y}, rotation);
      if (box == nullptr) continue;
      const ObjetoDragableLetra* letra = asLetra(entry);
      if (auto* input = box->getInChildren<platform::TextInput>(true))
        input->setText(letra ? letra->Texto.value_or("") : "");
      showFrame(*box, letra ? letra->TipoCuadro.value_or("") : "");
      box->setLocalScale({1, 1, 1});
      followTyping(*box);
      followDeleteMode(*box);
      continue;
    }
    const std::string category = propCategory(name);
    const std::string set = category + (contains(name, editor::kCompra) ? std::string(editor::kCompra) : "");
    const std::optional<int> index = editor::indexAfter(name, set.size() + 1);
    if (!index) {
      platform::log("stored prop \"" + name + "\" names no picture: it is kept, not placed");
      unplaced_.push_back(entry);
      continue;
    }
    // A picture the catalogue lacks would leave an invisible prop to trip
    // over; a version that ships it shows it again.
    platform::SpritePtr sprite = juego.obtenerSprite(set, *index);
    if (!sprite) {
      platform::log("stored prop \"" + name + "\" has no picture here: it is kept, not placed");
      unplaced_.push_back(entry);
      continue;
    }
    SceneObject* prop = placeCopy(juego, juego.propTemplate(), {o.X, o.Y}, rotation);
    if (prop == nullptr) continue;
    if (auto* image = editor::imageOf(prop)) image->setSprite(sprite);
  }
}

void SceneProps::afterStart() {
  platform::Toggle* toggle = deleteToggle();
  if (toggle == nullptr) return;
  toggle->addHandler([engine = controller().engine()](bool) {
    ControlJuego* juego = sceneController(*engine);
    if (SceneObject* props = juego ? juego->propsLayer().get() : nullptr)
      for (const auto& child : props->children())
        if (contains(child->name(), kTextoDrag)) followDeleteMode(*child);
  });
}

}  // namespace quilmera::scene
