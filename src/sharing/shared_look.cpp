/*
 * Converts between a character's list of elements and the fixed array of parts, one slot per
 * shared category, that share codes are made from. Going in, the look begins as the default and
 * elements overwrite the slots of their categories; going out, every slot becomes one element.
 * Both directions need the same start positions, because a height is kept only as a distance from
 * its part's start.
 */
#include "sharing/shared_look.h"

#include <algorithm>
#include <cmath>

namespace quilmera::sharing {
namespace {

std::uint8_t channel8(float c) {
  // NaN is replaced first, since clamp would let it through to the integer cast, where it has no
  // defined result.
  const float clamped = std::clamp(std::isnan(c) ? 0.0f : c, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));  // ties to even
}

Tint8 tintOf(StoredColour c) { return {channel8(c.r), channel8(c.g), channel8(c.b), channel8(c.a)}; }
StoredColour colourOf(Tint8 t) { return {t.r / 255.0f, t.g / 255.0f, t.b / 255.0f, t.a / 255.0f}; }

int nudgeOf(const StoredPosition& at, const StartPositions& starts, const std::string& category) {
  const auto start = starts.find(category);
  if (start == starts.end()) return 0;
  const double steps = std::nearbyint(double{at.y} - double{start->second.y});
  // Tested before the clamp, which would turn an infinite height into the largest nudge. With a
  // start of 10, a height of 12.6 gives 3.
  if (!std::isfinite(steps)) return 0;
  return static_cast<int>(std::clamp(steps, double{-kMaxNudge}, double{kMaxNudge}));
}

}  // namespace

SharedLook sharedLookOf(const std::vector<Elemento>& elementos, const StartPositions& starts) {
  SharedLook look = defaultSharedLook();
  const std::vector<std::string>& categories = sharedCategories();
  for (const Elemento& e : elementos) {
    if (!e.Categoria) continue;
    const auto at = std::find(categories.begin(), categories.end(), *e.Categoria);
    if (at == categories.end()) continue;
    // When two elements share a category, the later one wins.
    SharedPart& part = look[static_cast<std::size_t>(at - categories.begin())];
    part.sprite = e.Nombre.value_or("mascara");
    part.tint = tintOf(e.Color);
    part.mirrored = e.Rotado;
    part.nudge = nudgeOf(e.Posicion, starts, *e.Categoria);
  }
  return look;
}

std::vector<Elemento> elementosOf(const SharedLook& look, const StartPositions& starts) {
  std::vector<Elemento> elementos;
  const std::vector<std::string>& categories = sharedCategories();
  for (std::size_t p = 0; p < kSharedParts; ++p) {
    const SharedPart& part = look[p];
    StoredPosition position;
    if (const auto start = starts.find(categories[p]); start != starts.end())
      position = {start->second.x, start->second.y + static_cast<float>(part.nudge), start->second.z};
    elementos.emplace_back(part.sprite, colourOf(part.tint), categories[p], part.mirrored, position);
  }
  return elementos;
}

}  // namespace quilmera::sharing
