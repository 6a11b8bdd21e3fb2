// Masks drawn with the art that fit worn parts to each other: where a hat
// hides the ears worn under it (its "ear room", named like the hat), and the
// two fists that close over a held item. Shared with the art generator.
#pragma once

#include <string>
#include <string_view>

namespace quilmera::catalogue {

inline constexpr std::string_view kPartMasksFolder = "Sprites/masks";
inline constexpr std::string_view kGripMaskPath = "Sprites/masks/grip";

// The ear room of a hat ("gorro_3" → "Sprites/masks/gorro_3").
inline std::string hatEarRoomPath(std::string_view hatSprite) {
  return std::string(kPartMasksFolder) + "/" + std::string(hatSprite);
}

}  // namespace quilmera::catalogue
