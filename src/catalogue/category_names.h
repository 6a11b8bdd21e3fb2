// The name a person reads for a category: on the editor's category tiles and
// the reference sheet's fields. A category without one reads as itself.
#pragma once

#include <string_view>
#include <utility>

namespace quilmera::catalogue {

inline constexpr std::pair<std::string_view, std::string_view> kCategoryNames[] = {
    {"cuerpo", "Skin"},
    {"ojos", "Eyes"},
    {"pupila", "Pupils"},
    {"cejas", "Eyebrows"},
    {"boca", "Mouth"},
    {"cachetes", "Cheeks"},
    {"orejas", "Ears"},
    {"cabelloFrente", "Front hair"},
    {"cabelloAtras", "Back hair"},
    {"cola", "Tail"},
    {"alas", "Wings"},
    {"cuernos", "Horns"},
    {"gorro", "Hat"},
    {"lentes", "Glasses"},
    {"camiseta", "Shirt"},
    {"sueter", "Sweater"},
    {"vestido", "Dress"},
    {"pantalon", "Trousers"},
    {"calcetines", "Socks"},
    {"zapatos", "Shoes"},
    {"collar", "Necklace"},
    {"manos", "Hands"},
    {"sostener", "Held item"},
    {"fondo", "Background"},
    {"letras", "Speech bubbles"},
    {"personaje", "Characters"},
    {"animal", "Animals"},
    {"comida", "Food"},
    {"extra", "Objects"},
    {"texto", "Text boxes"},
};

constexpr std::string_view categoryName(std::string_view category) {
  for (const auto& [c, name] : kCategoryNames)
    if (c == category) return name;
  return category;
}

}  // namespace quilmera::catalogue
