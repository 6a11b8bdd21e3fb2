// Differences between scene states and the typing bursts among them.
#include "scene/scene_state.h"

#include <algorithm>

namespace quilmera::scene {

namespace {

// Folds a later before/after pair into an earlier one: A to B followed by B to C becomes A to C,
// and the middle value is dropped. A pair that ends where it began, A to B and back to A, stays
// set with equal sides.
template <class T>
void join(std::optional<std::pair<T, T>>& into, std::optional<std::pair<T, T>>&& later) {
  if (!later) return;
  if (into) into->second = std::move(later->second);
  else into = std::move(later);
}

}  // namespace

void SceneChange::absorb(SceneChange&& later) {
  join(characters, std::move(later.characters));
  join(props, std::move(later.props));
  join(background, std::move(later.background));
}

std::vector<std::string> SceneChange::charactersRemoved() const {
  std::vector<std::string> removed;
  if (!characters) return removed;
  characters->first.forEach([&](const std::string& name, const StoredPosition&) {
    if (!characters->second.contains(name)) removed.push_back(name);
  });
  return removed;
}

SceneChange difference(const SceneState& before, const SceneState& after) {
  SceneChange change;
  if (!(before.characters == after.characters)) change.characters.emplace(before.characters, after.characters);
  if (before.props != after.props) change.props.emplace(before.props, after.props);
  if (before.background != after.background) change.background.emplace(before.background, after.background);
  return change;
}

std::string typingBurst(const SceneChange& change) {
  if (change.characters || change.background || !change.props) return {};
  const ListaDragables& a = change.props->first;
  const ListaDragables& b = change.props->second;
  if (a.size() != b.size()) return {};
  std::optional<std::size_t> typed;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    const ObjetoDragableLetra* before = asLetra(a[i]);
    const ObjetoDragableLetra* after = asLetra(b[i]);
    // A second differing entry, or one that is not a text box on both sides, means more happened
    // than typing into one box.
    if (typed || before == nullptr || after == nullptr) return {};
    // The old box with only its text replaced must equal the new one, so a box that was also moved
    // is no burst.
    ObjetoDragableLetra retyped = *before;
    retyped.Texto = after->Texto;
    if (!(retyped == *after)) return {};
    typed = i;
  }
  // The index counts from zero: typing into the first entry gives "text 0".
  return typed ? "text " + std::to_string(*typed) : std::string();
}

}  // namespace quilmera::scene
