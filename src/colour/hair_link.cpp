/*
 * Decides which parts share a tint and keeps the user's choice about it. start loads the stored
 * choice into linked_ and the toggle, and from then on the toggle's handler runs keep, which
 * stores a change before accepting it. Other code asks hairLinked and tintedTogether.
 */
#include "colour/hair_link.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/toggle.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "platform/system/log.h"

namespace quilmera::colour {

namespace {

constexpr std::array<std::string_view, 3> kHair = {"cabelloFrente", "cabelloAtras", "cejas"};
// Held apart from kHair so that isHairPart is false for it: the tail receives the hair's tint but
// does not spread its own.
constexpr std::string_view kTail = "cola";

}  // namespace

bool isHairPart(std::string_view part) { return std::find(kHair.begin(), kHair.end(), part) != kHair.end(); }

// Linked, "cejas" gives "cejas", "cabelloFrente", "cabelloAtras", "cola"; unlinked it gives
// "cejas" alone, as "cola" gives only itself either way.
std::vector<std::string> tintedTogether(const std::string& part, bool linked) {
  std::vector<std::string> parts{part};
  if (!linked || !isHairPart(part)) return parts;
  for (std::string_view other : kHair)
    if (other != part) parts.emplace_back(other);
  parts.emplace_back(kTail);
  return parts;
}

platform::SingleInstance<HairLink> HairLink::instance;
bool HairLink::hairLinked() { return !instance || instance->linked_; }

void HairLink::awake() {
  if (!instance.claim(*this)) object().destroy();
}
void HairLink::onDestroy() { instance.release(*this); }

void HairLink::start() {
  const Result<std::optional<std::int32_t>> stored = engine()->services().store().getInt(kHairLinkedKey);
  // Both a failed read and a missing value leave linked_ at its default of true; any stored number
  // but 0 means linked.
  if (!stored) platform::log("the hair link could not be read, the hair stays linked: " + stored.error());
  else if (*stored) linked_ = **stored != 0;
  if (platform::Toggle* control = toggleControl()) {
    // Set before the handler is added, so loading the choice does not come back as a change to
    // store.
    control->setOn(linked_, false);
    control->addHandler([this](bool on) { keep(on); });
  }
}

platform::Toggle* HairLink::toggleControl() const {
  platform::SceneObject* o = toggle.get();
  return o != nullptr ? o->get<platform::Toggle>() : nullptr;
}

void HairLink::keep(bool linked) {
  // Also ends the call at once if putting the toggle back below reports the old value here.
  if (linked == linked_) return;
  if (Status kept = engine()->services().store().setInt(kHairLinkedKey, linked ? 1 : 0); !kept) {
    if (platform::Toggle* control = toggleControl()) control->setOn(linked_, false);
    engine()->failures().report("the hair link could not be kept", kept.error());
    return;
  }
  linked_ = linked;
}

}  // namespace quilmera::colour
