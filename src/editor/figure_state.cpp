// The editor's figure read into a FigureState, differences between states,
// and one side of a difference put back on the figure.
#include "editor/figure_state.h"

#include <algorithm>

#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"

namespace quilmera::editor {

using platform::SceneObject;

namespace {

// Character snapshots are taken by readFigure, compared by difference and written back by
// applyChange, while absorb folds a later change into an earlier one. Figure parts are matched by
// name throughout. When there is no ControlBotones instance, a state carries no parts and applying
// a change touches none; bio, saved name and background still go through the ControlJuego passed
// in.
constexpr std::string_view kBackground = "fondo";

SceneObject* figure() { return ControlBotones::instance ? ControlBotones::instance->editorFigure() : nullptr; }

// A part without an Image keeps the default picture and colour, yet its position and rotation are
// still read.
PartLook lookOf(SceneObject& part) {
  PartLook look;
  if (platform::Image* image = imageOf(&part)) {
    look.picture = image->sprite();
    look.colour = image->colour();
  }
  if (look.picture) look.sprite = look.picture->name();
  look.position = part.localPosition();
  look.rotation = part.localRotation();
  return look;
}

void putLook(SceneObject& part, const PartLook& look) {
  if (platform::Image* image = imageOf(&part)) {
    image->setSprite(look.picture);
    image->setColour(look.colour);
  }
  part.setLocalPosition(look.position);
  part.setLocalRotation(look.rotation);
}

}  // namespace

// A change A to B that absorbs B to C becomes A to C. A part found only in the later change is
// appended with its own "before". If C equals A the entry stays, so empty() remains false.
void FigureChange::absorb(FigureChange&& later) {
  for (Part& p : later.parts) {
    auto same = std::find_if(parts.begin(), parts.end(), [&](const Part& q) { return q.name == p.name; });
    if (same == parts.end()) parts.push_back(std::move(p));
    else same->after = std::move(p.after);
  }
  if (later.bio) bio = bio ? std::make_pair(std::move(bio->first), std::move(later.bio->second)) : std::move(later.bio);
  if (later.backdrop)
    backdrop = backdrop ? std::make_pair(std::move(backdrop->first), std::move(later.backdrop->second))
                        : std::move(later.backdrop);
}

FigureChange difference(const FigureState& before, const FigureState& after) {
  FigureChange change;
  for (const auto& [name, look] : after.parts) {
    auto old = std::find_if(before.parts.begin(), before.parts.end(),
                            [&name = name](const auto& p) { return p.first == name; });
    // A part with no counterpart in `before` has no look to go back to, so it is not recorded; nor
    // is one missing from `after`, which the loop never reaches.
    if (old == before.parts.end() || old->second == look) continue;
    change.parts.push_back({name, old->second, look});
  }
  // One changed text stores all six on both sides.
  if (before.bio != after.bio) change.bio.emplace(before.bio, after.bio);
  if (before.backdrop != after.backdrop) change.backdrop.emplace(before.backdrop, after.backdrop);
  return change;
}

FigureState readFigure(ControlJuego& juego) {
  FigureState state;
  if (SceneObject* f = figure())
    for (const auto& child : f->children())
      if (imageOf(child.get())) state.parts.emplace_back(child->name(), lookOf(*child));
  const Personaje& p = juego.getPersonaje();
  state.bio = {p.Name, p.Edad, p.Gustos, p.Disgustos, p.Resumen, juego.savedName()};
  if (SceneObject* background = findShown(*juego.engine(), kBackground)) {
    PartLook look = lookOf(*background);
    state.backdrop.sprite = std::move(look.sprite);
    state.backdrop.picture = std::move(look.picture);
  }
  // No stored name and an empty one both read as "", so they compare equal.
  state.backdrop.stored = juego.sceneRecord().Fondo.value_or("");
  return state;
}

void applyChange(ControlJuego& juego, const FigureChange& change, bool undoing) {
  if (SceneObject* f = figure())
    for (const FigureChange::Part& p : change.parts)
      if (SceneObject* part = f->findChild(p.name)) putLook(*part, undoing ? p.before : p.after);
  if (change.bio) {
    const BioTexts& bio = undoing ? change.bio->first : change.bio->second;
    // Starts from a copy of the current record, so that fields outside BioTexts keep their values.
    Personaje record = juego.getPersonaje();
    record.Name = bio.name;
    record.Edad = bio.age;
    record.Gustos = bio.likes;
    record.Disgustos = bio.dislikes;
    record.Resumen = bio.summary;
    juego.setPersonaje(std::move(record));
    juego.setSavedName(bio.savedUnder);
    juego.refreshBio();
  }
  if (change.backdrop) {
    const Backdrop& backdrop = undoing ? change.backdrop->first : change.backdrop->second;
    if (platform::Image* image = imageOf(findShown(*juego.engine(), kBackground))) image->setSprite(backdrop.picture);
    // A change of picture alone leaves the stored name equal, and then nothing is written.
    if (juego.sceneRecord().Fondo.value_or("") != backdrop.stored) juego.guardarFondo(backdrop.stored);
  }
}

}  // namespace quilmera::editor
