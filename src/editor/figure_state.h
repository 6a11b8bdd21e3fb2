// FigureState: what the user has made of the character being edited, as one
// comparable value: every part of the editor's figure (its sprite, tint,
// local position and rotation), the record's name and bio, and the shown and
// stored background. FigureChange is the difference between two states, part
// by part, which is what the editor's undo history keeps.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/sprite.h"

namespace quilmera {
class ControlJuego;
}  // namespace quilmera

namespace quilmera::editor {

// One part of the figure. Compared by the sprite's name, so a sprite loaded
// again from the catalogue is the same look.
struct PartLook {
  std::string sprite;           // the sprite's name; "" when it shows none
  platform::SpritePtr picture;  // the sprite itself, put back as it was
  platform::Colour colour;
  platform::Vec3 position;
  platform::Quat rotation;
  friend bool operator==(const PartLook& a, const PartLook& b) {
    return a.sprite == b.sprite && a.colour == b.colour && a.position == b.position && a.rotation == b.rotation;
  }
};

struct BioTexts {
  std::optional<std::string> name, age, likes, dislikes, summary;
  // The record the bio belongs to (ControlJuego::savedName): a load or a new
  // character changes it with the bio, so undoing one puts it back too.
  std::optional<std::string> savedUnder;
  friend bool operator==(const BioTexts&, const BioTexts&) = default;
};

struct Backdrop {
  std::string sprite;
  platform::SpritePtr picture;
  std::string stored;  // the scene's stored background name ("" for none)
  friend bool operator==(const Backdrop& a, const Backdrop& b) { return a.sprite == b.sprite && a.stored == b.stored; }
};

struct FigureState {
  std::vector<std::pair<std::string, PartLook>> parts;  // by part name, in figure order
  BioTexts bio;
  Backdrop backdrop;
  friend bool operator==(const FigureState& a, const FigureState& b) {
    return a.parts == b.parts && a.bio == b.bio && a.backdrop == b.backdrop;
  }
};

struct FigureChange {
  struct Part {
    std::string name;
    PartLook before, after;
  };
  std::vector<Part> parts;
  std::optional<std::pair<BioTexts, BioTexts>> bio;
  std::optional<std::pair<Backdrop, Backdrop>> backdrop;

  bool empty() const { return parts.empty() && !bio && !backdrop; }
  // Joins a later change to this one: each part keeps its first "before"
  // and takes the later "after".
  void absorb(FigureChange&& later);
};

// What changed from `before` to `after` (parts matched by name).
FigureChange difference(const FigureState& before, const FigureState& after);

// The editor's figure, bio and background as they are now.
FigureState readFigure(ControlJuego& juego);
// Puts one side of a change back on the editor's figure: the "before" side
// when `undoing`, else the "after" side. Only what the change holds is
// touched; a stored background name goes through the controller's checked
// write.
void applyChange(ControlJuego& juego, const FigureChange& change, bool undoing);

}  // namespace quilmera::editor
