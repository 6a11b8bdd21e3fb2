// Which picture of the set "Sprites/botones/botones" is which: one icon per
// category (the part categories first, in their fixed order), the panel-only
// categories, the sound-on picture (24) and the idle look of a category
// button (53). Sprite 3 of "Sprites/fondo/fondo" is the selected look.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quilmera::catalogue {

inline constexpr std::string_view kButtonsSetPath = "Sprites/botones/botones";
inline constexpr int kSoundOnButton = 24;
inline constexpr int kIdleButton = 53;
inline constexpr std::string_view kSelectedButtonSetPath = "Sprites/fondo/fondo";
inline constexpr int kSelectedButton = 3;

struct ButtonPicture {
  std::string_view category;  // the category whose button shows it
  int index;                  // its position in "Sprites/botones/botones"
};

// Icons of the category buttons. The second sets share their category's icon;
// 31 to 45 hold an ornate variant of each second-set category, in the order
// of secondSetCategories(), for bars that show them apart.
inline constexpr std::array<ButtonPicture, 30> kCategoryButtons = {{
    {"cuerpo", 0},        {"boca", 1},         {"ojos", 2},     {"cejas", 3},    {"cachetes", 4}, {"orejas", 5},
    {"cabelloFrente", 6}, {"cabelloAtras", 7}, {"camiseta", 8}, {"fondo", 9},    {"alas", 10},    {"gorro", 11},
    {"lentes", 12},       {"collar", 13},      {"cuernos", 14}, {"pupila", 15},  {"zapatos", 16}, {"calcetines", 17},
    {"cola", 18},         {"pantalon", 19},    {"sueter", 20},  {"vestido", 21}, {"letras", 22},  {"personaje", 23},
    {"extra", 25},        {"animal", 26},      {"comida", 27},  {"texto", 28},   {"manos", 29},   {"sostener", 30},
}};
inline constexpr int kFirstSecondSetButton = 31;
inline constexpr int kButtonPictureCount = 54;

// The button picture index of a category, or nothing.
constexpr std::optional<int> buttonPictureOf(std::string_view category) {
  for (const ButtonPicture& b : kCategoryButtons)
    if (b.category == category) return b.index;
  return std::nullopt;
}

}  // namespace quilmera::catalogue
