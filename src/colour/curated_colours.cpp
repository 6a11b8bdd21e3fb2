/*
 * Holds the fixed colour tables and chooses which of them a category is offered. The rows are
 * light views into compile-time arrays, so copies of a row stay valid after the returned vector is
 * gone. ColourAtHand shows the rows it gets, while ColourDice draws from the first one only.
 */
#include "colour/curated_colours.h"
#include "platform/system/translations.h"

#include <array>

namespace quilmera::colour {

namespace {

// Light to dark.
constexpr std::array<std::uint32_t, 14> kSkinTones = {0xfff1e8, 0xfde3d3, 0xf9d2b8, 0xf3c4a0, 0xefbf98,
                                                      0xe8ac82, 0xd69d74, 0xc68a62, 0xb47552, 0xa86e4a,
                                                      0x8d5a3b, 0x7a4a30, 0x5e3826, 0x45281b};
// Platinum and blondes, reds, browns, black, then grey and white.
constexpr std::array<std::uint32_t, 13> kHairColours = {0xf2e6c8, 0xe6c77a, 0xd4a650, 0xc9774a, 0xb8622e,
                                                        0xa0432a, 0x8a5a3a, 0x6b4226, 0x4a2e1c, 0x2e1f17,
                                                        0x1c1a1e, 0xa8a4a0, 0xeeeeee};
constexpr std::array<std::uint32_t, 10> kEyeColours = {0x6b4226, 0x8e7a3a, 0xc08a2a, 0x4f8a4a, 0x7a9a86,
                                                       0x3f7fc9, 0x8ab8e6, 0x8a949e, 0x8a6ad0, 0x2a2430};
constexpr std::array<std::uint32_t, 10> kPastels = {0xffc1d6, 0xffd9b3, 0xfff2a8, 0xc8f0c0, 0xb8e6f0,
                                                    0xc9c2f2, 0xf0c2ef, 0xffb3b3, 0xb3f0e0, 0xe6d4c0};

// The title is only marked for translation here; ColourAtHand translates it when it builds the
// row.
constexpr CuratedRow kSkin{"skinTones", platform::translatable("Skin"), kSkinTones};
constexpr CuratedRow kHair{"hairColours", platform::translatable("Hair"), kHairColours};
constexpr CuratedRow kEyes{"eyeColours", platform::translatable("Eyes"), kEyeColours};
constexpr CuratedRow kPastel{"pastels", platform::translatable("Pastel"), kPastels};

}  // namespace

// The order matters: with the pastels in front, the dice would draw pastels. An unknown category
// gets an empty list, which the dice skips and which leaves the curated panel without rows.
std::vector<CuratedRow> curatedRowsFor(std::string_view category) {
  if (category == "cabelloFrente" || category == "cabelloAtras" || category == "cejas" || category == "cola" ||
      category == "colitas")
    return {kHair, kPastel};
  if (category == "ojos") return {kEyes, kPastel};
  if (category == "orejas" || category == "piel") return {kSkin, kPastel};
  return {};
}

// 0xf2e6c8 splits into 242, 230 and 200, about 0.949, 0.902 and 0.784. Bits above the lowest 24
// are masked away.
platform::Colour fromRgb(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
}

}  // namespace quilmera::colour
