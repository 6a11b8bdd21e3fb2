// The category model's lists and the name arithmetic of options and sprites.
#include "editor/category_model.h"

#include <charconv>

namespace quilmera::editor {

const std::vector<std::string>& partCategories() {
  static const std::vector<std::string> list = {
      "cuerpo",   "boca",   "ojos",    "cejas",  "cachetes",   "orejas",   "cabelloFrente", "cabelloAtras",
      "camiseta", "fondo",  "alas",    "gorro",  "lentes",     "collar",   "cuernos",       "pupila",
      "zapatos",  "calcetines", "cola", "pantalon", "sueter", "vestido"};
  return list;
}

bool inList(std::string_view list, std::string_view name) { return list.find(name) != std::string_view::npos; }

bool hasPosition(std::string_view category) { return !inList(kItemsNoP, category); }

bool isPropCategory(std::string_view category) {
  return category == "extra" || category == "animal" || category == "comida" || category == "texto";
}

bool lacksEmptyOption(std::string_view category) {
  return category == "cuerpo" || category == "ojos" || isPropCategory(category);
}

std::string removeAll(std::string_view text, std::string_view what) {
  std::string out;
  out.reserve(text.size());
  while (!what.empty()) {
    auto at = text.find(what);
    if (at == std::string_view::npos) break;
    out.append(text.substr(0, at));
    text.remove_prefix(at + what.size());
  }
  out.append(text);
  return out;
}

SetName splitSet(std::string_view setName) {
  bool compra = inList(setName, kCompra);
  return {removeAll(setName, kCompra), compra ? std::string(kCompra) : std::string()};
}

std::optional<int> indexAfter(std::string_view name, std::size_t prefix) {
  if (prefix >= name.size()) return std::nullopt;
  std::string_view digits = name.substr(prefix);
  // Digits only: from_chars would also take a leading minus sign.
  if (digits.front() < '0' || digits.front() > '9') return std::nullopt;
  int value = 0;
  auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (err != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::string optionName(std::string_view category, bool compra, int index) {
  return catalogue::spriteName(std::string(category) + (compra ? std::string(kCompra) : std::string()), index);
}

std::string slotName(std::string_view category, bool compra, int index) {
  return "panel" + optionName(category, compra, index);
}

}  // namespace quilmera::editor
