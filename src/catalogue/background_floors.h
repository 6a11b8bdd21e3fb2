// The floor of each packaged background ("fondo_N"): the row of its 540 x 960
// picture, counted from the top, on which a character's feet rest, or none
// for a background with no floor to stand on (a pattern, a sky). The art
// draws each floor round its line; the scene stands characters and props on
// it and shows the platform oval under the figure only where there is none.
// Header-only: the art generator reads it too.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quilmera::catalogue {

inline constexpr double kBackgroundRows = 960;

// By background number; the rows lie in the lower part of the stage, above
// the bars of the 1080 x 1920 screen, where the editor's figure stands.
inline constexpr std::array<std::optional<double>, 10> kBackgroundFloorRows = {
    515,           // bedroom: on the planks before the bed
    520,           // park: on the lawn before the trees
    525,           // classroom: on the planks before the desks
    std::nullopt,  // hearts
    520,           // beach: on the sand
    515,           // night sky: on the hill of the little town
    515,           // candy clouds: on the floor of big clouds
    525,           // sunset field: in the flowers
    std::nullopt,  // mint dots
    std::nullopt,  // starry lilac
};

// The floor row of the packaged background a sprite shows, by its name or
// path ("fondo_2", "Sprites/fondo/fondo_2"); none for any other picture, an
// imported one among them.
inline std::optional<double> backgroundFloorRow(std::string_view sprite) {
  if (const std::size_t slash = sprite.rfind('/'); slash != std::string_view::npos) sprite.remove_prefix(slash + 1);
  constexpr std::string_view kSet = "fondo_";
  if (!sprite.starts_with(kSet) || sprite.size() != kSet.size() + 1) return std::nullopt;
  const char digit = sprite.back();
  if (digit < '0' || digit > '9') return std::nullopt;
  return kBackgroundFloorRows[static_cast<std::size_t>(digit - '0')];
}

}  // namespace quilmera::catalogue
