// The sprite naming rule of the catalogue: a set is a category or a category
// followed by "Compra" (its second set); the sprite at position i of set s is
// named s + "_" + i (decimal, no leading zeros) and lives in the folder of the
// category, "Sprites/" + category + "/" + name. Stored characters keep sprites
// by these names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmera::catalogue {

inline constexpr std::string_view kCompra = "Compra";
inline constexpr std::string_view kEmptySprite = "mascara";  // at the resources' root
inline constexpr std::string_view kSpritesRoot = "Sprites/";

// The categories that have a second set, in their fixed order.
const std::vector<std::string>& secondSetCategories();
bool hasSecondSet(std::string_view category);

// s + "_" + i.
std::string spriteName(std::string_view set, int index);

// `text` with every occurrence of `what` removed (each found once, left to
// right, in the original text).
std::string removeAll(std::string_view text, std::string_view what);

// The folder of a set: the set with every "Compra" removed.
std::string folderOf(std::string_view set);

// "Sprites/" + folder + "/" + set + "_" + index: the single path of a sprite.
std::string spritePath(std::string_view set, int index);
// "Sprites/" + category + "/" + category [+ "Compra"]: a whole set's path.
std::string setPath(std::string_view category, bool compra = false);

// A sprite name split into category, marker and index.
struct SpriteNameParts {
  std::string category;
  bool compra = false;
  int index = 0;
  friend bool operator==(const SpriteNameParts&, const SpriteNameParts&) = default;
};
// Nothing when the name is not set + "_" + a decimal index that fits an int
// (so "mascara", "ojos_", "ojos_x" and "ojos_-1" are not sprite names).
std::optional<SpriteNameParts> splitSpriteName(std::string_view name);

// How code that knows the set reads an index: the decimal number that makes
// up the rest of `name` after its first `prefix` characters
// ("cabelloFrente_12" after 14 gives 12); nothing when the rest is not all
// decimal digits or does not fit an int. Leading zeros are taken.
std::optional<int> indexAfter(std::string_view name, std::size_t prefix);

}  // namespace quilmera::catalogue
