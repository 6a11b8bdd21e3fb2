// Worn and none marks on the open options grid.
#include "editor/option_marks.h"

#include <string>
#include <string_view>

#include "catalogue/sprite_naming.h"
#include "editor/scene_access.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/button.h"

namespace quilmera::editor {

namespace {
constexpr std::string_view kGridPrefix = "PANEL";

// The slot's button ("btnItem" in the template, renamed after its option).
platform::SceneObject* optionButton(const platform::SceneObject& slot) {
  for (std::size_t i = 0; i < slot.childCount(); ++i)
    if (slot.child(i)->get<platform::Button>()) return slot.child(i);
  return nullptr;
}
// A clear picture for slots without the ring: it keeps the ring's place in
// the drawing.
const platform::SpritePtr& noRing() {
  static const platform::SpritePtr clear = platform::Sprite::fromBitmap("mascara", platform::Bitmap(1, 1));
  return clear;
}
}  // namespace

platform::SpritePtr OptionMarks::ringOf(const platform::Image& mark) {
  if (!ring_ && mark.sprite() != noRing()) ring_ = mark.sprite();
  return ring_;
}

void OptionMarks::lateUpdate() {
  platform::SceneObject& grid = object();
  const std::string_view name = grid.name();
  if (!name.starts_with(kGridPrefix) || name.size() == kGridPrefix.size()) return;  // not named for a category yet
  platform::Image* part = imageOf(findShown(*engine(), name.substr(kGridPrefix.size())));
  const platform::Sprite* worn = part ? part->sprite().get() : nullptr;
  if (marked_ && worn == worn_ && grid.childCount() == slots_) return;
  marked_ = true;
  worn_ = worn;
  slots_ = grid.childCount();
  const std::string wornName = worn ? worn->name() : std::string(catalogue::kEmptySprite);
  for (std::size_t i = 0; i < grid.childCount(); ++i) {
    platform::SceneObject* slot = grid.child(i);
    platform::SceneObject* item = optionButton(*slot);
    platform::Image* picture = imageOf(item);
    const bool empty = picture && picture->sprite() && picture->sprite()->name() == catalogue::kEmptySprite;
    if (platform::SceneObject* none = slot->findChild("None")) none->setActive(empty);
    const bool wearing = item && (empty ? wornName == catalogue::kEmptySprite : item->name() == wornName);
    // The ring stays in the drawing and only changes picture, so moving it
    // recomposes just the two slots.
    if (platform::Image* ring = imageOf(slot->findChild("Worn"))) ring->setSprite(wearing ? ringOf(*ring) : noRing());
  }
}

}  // namespace quilmera::editor
