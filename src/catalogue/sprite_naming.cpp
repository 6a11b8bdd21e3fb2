// The sprite naming rule.
#include "catalogue/sprite_naming.h"

#include <algorithm>
#include <charconv>

namespace quilmera::catalogue {
namespace {

// The whole of `digits` read as a decimal int: digits only (from_chars alone
// would take a leading minus sign) and in range.
std::optional<int> decimal(std::string_view digits) {
  // Refuses a name that ends at its underscore, such as "ojos_".
  if (digits.empty()) return std::nullopt;
  for (char ch : digits)
    if (ch < '0' || ch > '9') return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The digits may still be too large: 2147483647 is taken, 2147483648 gives nothing.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

// The order matters to the ornate buttons, which start at 31: "ojos" is 31 and "lentes", the
// fifteenth, is 45.
const std::vector<std::string>& secondSetCategories() {
  static const std::vector<std::string> list = {"ojos",     "orejas",   "cuernos",    "cachetes",      "cabelloAtras",
                                                "pantalon", "camiseta", "calcetines", "zapatos",       "gorro",
                                                "collar",   "vestido",  "sueter",     "cabelloFrente", "lentes"};
  return list;
}

bool hasSecondSet(std::string_view category) {
  const auto& list = secondSetCategories();
  return std::find(list.begin(), list.end(), category) != list.end();
}

std::string spriteName(std::string_view set, int index) { return std::string(set) + "_" + std::to_string(index); }

std::string removeAll(std::string_view text, std::string_view what) {
  std::string out;
  out.reserve(text.size());
  // An empty `what` would be found at 0 forever, hence the guard. Only the remaining text is
  // searched, so removing "ab" from "aabb" leaves "ab".
  while (!what.empty()) {
    auto at = text.find(what);
    if (at == std::string_view::npos) break;
    out.append(text.substr(0, at));
    text.remove_prefix(at + what.size());
  }
  out.append(text);
  return out;
}

std::string folderOf(std::string_view set) { return removeAll(set, kCompra); }

// Only the folder loses the marker: "ojosCompra" and 3 give "Sprites/ojos/ojosCompra_3".
std::string spritePath(std::string_view set, int index) {
  return std::string(kSpritesRoot) + folderOf(set) + "/" + spriteName(set, index);
}

std::string setPath(std::string_view category, bool compra) {
  return std::string(kSpritesRoot) + std::string(category) + "/" + std::string(category) +
         (compra ? std::string(kCompra) : std::string());
}

std::optional<SpriteNameParts> splitSpriteName(std::string_view name) {
  std::size_t underscore = name.rfind('_');
  if (underscore == std::string_view::npos || underscore == 0) return std::nullopt;
  std::string_view digits = name.substr(underscore + 1);
  // spriteName() never writes such a form, so "ojos_0" passes and "ojos_03" does not.
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;  // no leading zeros
  std::optional<int> index = decimal(digits);
  if (!index) return std::nullopt;
  std::string_view set = name.substr(0, underscore);
  // The strict comparison keeps the category from becoming empty: "Compra_2" is read as a category
  // called "Compra".
  bool compra = set.size() > kCompra.size() && set.ends_with(kCompra);
  std::string category = compra ? std::string(set.substr(0, set.size() - kCompra.size())) : std::string(set);
  // The split was at the last underscore, so one left in the category means a name like "a_b_3",
  // which is refused.
  if (category.find('_') != std::string::npos) return std::nullopt;
  return SpriteNameParts{std::move(category), compra, *index};
}

std::optional<int> indexAfter(std::string_view name, std::size_t prefix) {
  // Also keeps substr from throwing when `prefix` lies past the end. The skipped characters are
  // not compared with anything.
  if (prefix >= name.size()) return std::nullopt;
  return decimal(name.substr(prefix));
}

}  // namespace quilmera::catalogue
