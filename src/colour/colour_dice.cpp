/*
 * Gives the unlocked categories new tints in one pass over a fixed list. With the hair linked, the
 * first unlocked part of the hair or tail settles a shared colour and the later ones reuse it; the
 * other categories draw for themselves.
 */
#include "colour/colour_dice.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "colour/curated_colours.h"
#include "colour/hair_link.h"
#include "colour/tint_target.h"
#include "editor/category_locks.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/services/services.h"
#include "platform/system/random_source.h"

namespace quilmera::colour {

namespace {

// In the order drawn.
constexpr std::array<std::string_view, 6> kDiced = {"cabelloFrente", "cabelloAtras", "cejas", "cola", "orejas", "ojos"};

// The first locked hair part that is shown with an image decides. A locked part without one is
// passed over, and with none left the caller keeps its own draw.
template <class Locked>
std::optional<platform::Colour> lockedHairTint(platform::Engine& engine, const Locked& locked) {
  for (std::string_view part : kDiced)
    if (isHairPart(part) && locked(part))
      if (const platform::Image* image = editor::imageOf(editor::findShown(engine, part))) return image->colour();
  return std::nullopt;
}

}  // namespace

void ColourDice::randomColours() {
  ControlJuego& control = controller();
  control.sonidoClick();
  platform::Engine& engine = *control.engine();
  platform::RandomSource& random = engine.services().random();
  const editor::CategoryLocks* locks = editor::CategoryLocks::instance.get();
  // Without a CategoryLocks instance nothing counts as locked.
  const auto locked = [&](std::string_view c) { return locks != nullptr && locks->isLocked(c); };
  const bool linked = HairLink::hairLinked();
  bool hairDrawn = false;
  platform::Colour hair{};
  for (std::string_view category : kDiced) {
    if (locked(category)) continue;
    const bool sharesHair = linked && (isHairPart(category) || category == "cola");
    if (sharesHair && hairDrawn) {
      tintPart(engine, std::string(category), hair);
      continue;
    }
    const auto rows = curatedRowsFor(category);
    if (rows.empty()) continue;
    const auto& own = rows.front().colours;
    // The upper bound handed over is the count itself, so range has to leave it out: 13 hair
    // colours need an index from 0 to 12.
    platform::Colour c = fromRgb(own[static_cast<std::size_t>(random.range(0, static_cast<int>(own.size())))]);
    if (sharesHair) {
      // A locked part of the linked hair keeps the hair as one: the rest takes its tint.
      if (const auto kept = lockedHairTint(engine, locked)) c = *kept;
      // Kept after the locked tint has had its say, so the remaining linked parts follow the
      // locked part and not the discarded draw.
      hair = c;
      hairDrawn = true;
    }
    tintPart(engine, tintedPart(std::string(category), true), c);
  }
}

}  // namespace quilmera::colour
