// The editor's category model: the part categories in their fixed order, the
// "_"-joined name lists tested by substring, and how option and sprite names
// split into set, marker and index. Knows nothing of the engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"

namespace quilmera::editor {

// The 22 part categories, in the order of recording, resetting and random dressing.
using catalogue::partCategories;

// Categories without a position: the position buttons leave them alone.
inline constexpr std::string_view kItemsNoP = "cuerpo_letras_broche_fondo_extra_animal_personaje_comida_texto_ojos";
// The colour categories as the controller lists them ...
inline constexpr std::string_view kItemsColorControl = "cabelloFrente_cabelloAtras_colitas_cola_piel_orejas_ojos_cejas";
// ... and as the category bar lists them (same members, another order).
inline constexpr std::string_view kItemsColorBoton = "cabelloFrente_cabelloAtras_colitas_cola_piel_orejas_cejas_ojos";

using catalogue::indexAfter;
using catalogue::kCompra;
using catalogue::kEmptySprite;
using catalogue::removeAll;

// Membership in a joined list: the name occurs anywhere in the list's text.
bool inList(std::string_view list, std::string_view name);
// True for the categories the position buttons act on.
bool hasPosition(std::string_view category);

// The prop categories: their options create props instead of dressing a part.
bool isPropCategory(std::string_view category);
// Categories whose panel has no empty option ("cuerpo", "ojos" and the props).
bool lacksEmptyOption(std::string_view category);

// A set name ("ojosCompra") split into its category ("ojos") and marker ("Compra" or "").
struct SetName {
  std::string category;
  std::string marker;
  std::string set() const { return category + marker; }
};
SetName splitSet(std::string_view setName);

// Option and slot names of the options panels.
std::string optionName(std::string_view category, bool compra, int index);
std::string slotName(std::string_view category, bool compra, int index);

}  // namespace quilmera::editor
