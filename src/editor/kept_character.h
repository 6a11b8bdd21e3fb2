// The character being edited, kept outside the preference store so that
// unsaved work outlives a quit, a crash or a kill: its figure and bio and its
// undo history, as a small XML document ("DATA/unsaved-character.xml").
// The background is not part of a character and is not kept.
//
//   <unsavedCharacter version="1" done="N">
//     <now> <part .../>... <bio .../> </now>
//     <step> <part name="boca"> <before .../> <after .../> </part> <bio> <before/> <after/> </bio> </step>...
//   </unsavedCharacter>
//
// A part's look is the attributes sprite, colour (r g b a), position (x y z)
// and rotation (x y z w), numbers in their shortest exact form; a bio is the
// attributes name, age, likes, dislikes and summary, each absent for no value.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "editor/edit_history.h"
#include "editor/figure_state.h"
#include "platform/system/result.h"

namespace quilmera::editor {

struct KeptCharacter {
  FigureState now;
  std::deque<FigureChange> steps;
  std::size_t done = 0;  // steps done; the rest can be redone
};

inline constexpr std::string_view kKeptCharacterFile = "unsaved-character.xml";
// A kept file offered back and not answered yet: "unsaved-character-offered-N.xml"
// beside it, N from 1, the oldest the lowest.
inline constexpr std::string_view kOfferedCharacterPrefix = "unsaved-character-offered-";

// The document for the figure `now` and its history (background changes left out).
std::string keptCharacterText(const FigureState& now, const EditHistory<FigureChange>& history);

// Gives the sprite named `sprite` for the part `part` (null when there is none).
using SpriteResolver = std::function<platform::SpritePtr(const std::string& part, const std::string& sprite)>;

// Reads a kept document back; its reason when anything in it does not read.
Result<KeptCharacter> readKeptCharacter(std::string_view text, const SpriteResolver& resolve);

}  // namespace quilmera::editor
