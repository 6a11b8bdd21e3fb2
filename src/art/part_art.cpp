// The part sets learnt from the art groups without drawing them.
#include "part_art.h"

#include <charconv>

#include "parts.h"

namespace quilmera::art {

// Runs the six part-drawing groups once against a writer that has no folder, copies each set's
// count and draw function into a map, and later turns a name such as cabelloFrente_12 into a set
// and an index to draw from. Both has and draw go through find, so they accept the same names.
const PartArt& PartArt::shared() {
  static const PartArt art;
  return art;
}

PartArt::PartArt() {
  // A writer without a folder keeps what each set draws and draws nothing.
  SpriteWriter learnt;
  drawBody(learnt);
  drawFace(learnt);
  drawHair(learnt);
  drawHeadwear(learnt);
  drawTops(learnt);
  drawBottoms(learnt);
  learnt.eachSet([this](const std::string& set, int count, const std::function<void(int, Canvas&)>& draw) {
    sets_[set] = {count, draw};
  });
}

const PartArt::Set* PartArt::find(std::string_view sprite, int& index) const {
  const std::size_t cut = sprite.rfind('_');
  if (cut == std::string_view::npos || cut + 1 >= sprite.size()) return nullptr;
  const std::string_view digits = sprite.substr(cut + 1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Parsing stops at the first character that is not a digit, so the end test refuses "12x"; "-1"
  // does parse and is refused by its sign.
  if (error != std::errc() || end != digits.data() + digits.size() || index < 0) return nullptr;
  auto it = sets_.find(sprite.substr(0, cut));
  if (it == sets_.end() || index >= it->second.count) return nullptr;
  return &it->second;
}

bool PartArt::has(std::string_view sprite) const {
  int index = 0;
  return find(sprite, index) != nullptr;
}

bool PartArt::draw(std::string_view sprite, Canvas& canvas) const {
  int index = 0;
  const Set* set = find(sprite, index);
  if (!set) return false;
  set->draw(index, canvas);
  return true;
}

}  // namespace quilmera::art
