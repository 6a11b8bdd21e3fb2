// SceneState: what the user has made of the composed scene, as it is kept:
// the characters standing on it (the scene map), the props and text boxes
// (the prop list) and the background's name. SceneChange is the difference
// between two states, each of the three parts only when it changed; it is
// what the scene's undo history keeps.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "records/objeto_dragable.h"
#include "records/ordered_name_map.h"

namespace quilmera::scene {

struct SceneState {
  OrderedNameMap characters;
  ListaDragables props;
  std::string background;
  friend bool operator==(const SceneState&, const SceneState&) = default;
};

struct SceneChange {
  std::optional<std::pair<OrderedNameMap, OrderedNameMap>> characters;
  std::optional<std::pair<ListaDragables, ListaDragables>> props;
  std::optional<std::pair<std::string, std::string>> background;

  bool empty() const { return !characters && !props && !background; }
  // Joins a later change: each part keeps its first "before" and takes the later "after".
  void absorb(SceneChange&& later);
  // The names that stood on the scene before and not after.
  std::vector<std::string> charactersRemoved() const;
};

SceneChange difference(const SceneState& before, const SceneState& after);

// The burst a change belongs to: "text N" when it changes nothing but the
// text of the N-th prop list entry (a text box typed into), else "".
std::string typingBurst(const SceneChange& change);

}  // namespace quilmera::scene
