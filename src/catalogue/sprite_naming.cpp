// The sprite naming rule.
#include "catalogue/sprite_naming.h"

#include <algorithm>
#include <charconv>

namespace quilmera::catalogue {

const std::vector<std::string>& secondSetCategories() {
  static const std::vector<std::string> list = {
      "ojos",     "orejas",     "cuernos", "cachetes", "cabelloAtras",
      "pantalon", "camiseta",   "calcetines", "zapatos", "gorro",
      "collar",   "vestido",    "sueter",  "cabelloFrente", "lentes"};
  return list;
}

bool hasSecondSet(std::string_view category) {
  const auto& list = secondSetCategories();
  return std::find(list.begin(), list.end(), category) != list.end();
}

std::string spriteName(std::string_view set, int index) {
  return std::string(set) + "_" + std::to_string(index);
}

std::string folderOf(std::string_view set) {
  std::string out(set);
  for (std::size_t at; (at = out.find(kCompra)) != std::string::npos;) out.erase(at, kCompra.size());
  return out;
}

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
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  for (char ch : digits)
    if (ch < '0' || ch > '9') return std::nullopt;  // no sign, no blanks
  int index = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  std::string_view set = name.substr(0, underscore);
  bool compra = set.size() > kCompra.size() && set.ends_with(kCompra);
  std::string category = compra ? std::string(set.substr(0, set.size() - kCompra.size())) : std::string(set);
  if (category.find('_') != std::string::npos) return std::nullopt;
  return SpriteNameParts{std::move(category), compra, index};
}

}  // namespace quilmera::catalogue
