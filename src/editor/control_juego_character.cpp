// ControlJuego: the character between its two forms. construirPersonaje reads
// the editor's images into the record, colocarPersonaje puts a record on the
// images (the editor's figure, or a character's copy in the scene mode), and
// reestablecerPersonaje gives the editor's character the default look.
#include "editor/category_model.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/default_look.h"
#include "editor/part_turns.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"

namespace quilmera {

using platform::SceneObject;

namespace {

constexpr const char* kBackground = "fondo";

StoredColour stored(platform::Colour c) { return {c.r, c.g, c.b, c.a}; }
platform::Colour engineColour(StoredColour c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

SceneObject* ControlJuego::editorPart(const std::string& categoria) const {
  if (ControlBotones::instance)
    if (SceneObject* figure = ControlBotones::instance->editorFigure())
      if (SceneObject* part = figure->findDescendant(categoria)) return part;
  return editor::findShown(scene(), categoria);
}

std::vector<Elemento> ControlJuego::editorElements() const {
  std::vector<Elemento> elementos;
  for (const std::string& c : categorias) {
    if (c == kBackground) continue;
    SceneObject* part = editorPart(c);
    if (part == nullptr) continue;
    platform::Image* image = editor::imageOf(part);
    const platform::Vec3 p = part->localPosition();
    // A part showing nothing is recorded as the empty sprite.
    std::string sprite = image && image->sprite() ? image->sprite()->name() : std::string(editor::kEmptySprite);
    elementos.emplace_back(std::move(sprite), image ? stored(image->colour()) : StoredColour{1, 1, 1, 1}, c,
                           editor::isMirrored(*part), StoredPosition{p.x, p.y, p.z});
  }
  return elementos;
}

void ControlJuego::construirPersonaje() { personaje.Elementos = editorElements(); }

void ControlJuego::colocarPersonaje(const Personaje& p) {
  if (!p.Elementos) return;
  const bool sceneMode = inSceneMode();
  for (const Elemento& e : *p.Elementos) {
    if (!e.Categoria) continue;
    const std::string& c = *e.Categoria;
    SceneObject* part = currentPart(c);
    if (part == nullptr) continue;
    if (e.Rotado) rotarObjetoActivo(c);
    if (c == kBackground) continue;
    ponerItem(c, e.Nombre.value_or(std::string(editor::kEmptySprite)));
    // A colour of all zeros is no colour: the part keeps its own.
    if (e.Color != StoredColour{})
      if (auto* image = editor::imageOf(part)) image->setColour(engineColour(e.Color));
    // The editor leaves a part at (0, 0, 0) where it is; the scene places it.
    if (sceneMode || e.Posicion != StoredPosition{}) part->setLocalPosition({e.Posicion.x, e.Posicion.y, e.Posicion.z});
  }
}

void ControlJuego::reestablecerPersonaje() {
  editor::playSound(buttonClick);
  for (const editor::DefaultOption& option : editor::kDefaultLook)
    ponerItem(std::string(option.category), std::string(option.sprite));
  personaje.Elementos.emplace();
  for (const std::string& c : categorias) {
    auto initial = pInicial.find(c);
    if (initial == pInicial.end()) continue;
    SceneObject* part = editorPart(c);
    if (part == nullptr) continue;
    part->setLocalPosition(initial->second);
    if (auto* image = editor::imageOf(part)) image->setColour(platform::Colour{1, 1, 1, 1});
  }
  personaje.Name.reset();
  savedName_.reset();
  personaje.Gustos.reset();
  personaje.Disgustos.reset();
  personaje.Edad.reset();
  personaje.Resumen.reset();
  refreshBio();
  raise(&ControllerPart::characterReset);
}

}  // namespace quilmera
