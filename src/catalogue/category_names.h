// The name a person reads for a category: on the editor's category tiles and
// the reference sheet's fields, in English (tr() gives the interface's
// language). A category without one reads as itself.
#pragma once

#include <string_view>
#include <utility>

#include "platform/system/translations.h"

namespace quilmera::catalogue {

// Maps a category key to the English words shown for it. categoryName() walks the pairs in order,
// compares whole keys with case, and returns the words of the first match or, failing that, the
// key it was given. The table holds plain English marked with translatable(), so the lookup itself
// knows nothing of the interface's language.
inline constexpr std::pair<std::string_view, std::string_view> kCategoryNames[] = {
    {"cuerpo", platform::translatable("Skin")},
    {"ojos", platform::translatable("Eyes")},
    {"pupila", platform::translatable("Pupils")},
    {"cejas", platform::translatable("Eyebrows")},
    {"boca", platform::translatable("Mouth")},
    {"cachetes", platform::translatable("Cheeks")},
    {"orejas", platform::translatable("Ears")},
    {"cabelloFrente", platform::translatable("Front hair")},
    {"cabelloAtras", platform::translatable("Back hair")},
    {"cola", platform::translatable("Tail")},
    {"alas", platform::translatable("Wings")},
    {"cuernos", platform::translatable("Horns")},
    {"gorro", platform::translatable("Hat")},
    {"lentes", platform::translatable("Glasses")},
    {"camiseta", platform::translatable("Shirt")},
    {"sueter", platform::translatable("Sweater")},
    {"vestido", platform::translatable("Dress")},
    {"pantalon", platform::translatable("Trousers")},
    {"calcetines", platform::translatable("Socks")},
    {"zapatos", platform::translatable("Shoes")},
    {"collar", platform::translatable("Necklace")},
    {"manos", platform::translatable("Hands")},
    {"sostener", platform::translatable("Held item")},
    {"fondo", platform::translatable("Background")},
    {"letras", platform::translatable("Speech bubbles")},
    {"personaje", platform::translatable("Characters")},
    {"animal", platform::translatable("Animals")},
    {"comida", platform::translatable("Food")},
    {"extra", platform::translatable("Objects")},
    {"texto", platform::translatable("Text boxes")},
};

constexpr std::string_view categoryName(std::string_view category) {
  // Second-set names are not keys: "ojos" gives "Eyes", while "ojosCompra" matches nothing and
  // comes back unchanged, so pass the bare category.
  for (const auto& [c, name] : kCategoryNames)
    if (c == category) return name;
  // This is a view of the caller's own characters, so the string passed in must outlive the
  // result.
  return category;
}

}  // namespace quilmera::catalogue
