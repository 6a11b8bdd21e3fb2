// The category model's lists and the name arithmetic of options and sprites.
#include "editor/category_model.h"

namespace quilmera::editor {

// A plain substring search: "cabello" matches through "cabelloFrente", and an empty name matches
// every list.
bool inList(std::string_view list, std::string_view name) { return list.find(name) != std::string_view::npos; }

// The list names the exceptions, so a category it does not contain counts as having a position.
bool hasPosition(std::string_view category) { return !inList(kItemsNoP, category); }

bool isPropCategory(std::string_view category) {
  return category == "extra" || category == "animal" || category == "comida" || category == "texto";
}

bool lacksEmptyOption(std::string_view category) {
  return category == "cuerpo" || category == "ojos" || isPropCategory(category);
}

SetName splitSet(std::string_view setName) {
  bool compra = inList(setName, kCompra);
  return {catalogue::folderOf(setName), compra ? std::string(kCompra) : std::string()};
}

std::string optionName(std::string_view category, bool compra, int index) {
  // The marker goes between category and index, so the name handed to spriteName is the full set
  // name, such as "ojosCompra".
  return catalogue::spriteName(std::string(category) + (compra ? std::string(kCompra) : std::string()), index);
}

std::string slotName(std::string_view category, bool compra, int index) {
  return "panel" + optionName(category, compra, index);
}

}  // namespace quilmera::editor
