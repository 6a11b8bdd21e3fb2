// The look a reset gives the editor's character: one option per category, in
// the order the reset applies them (the eyes first, so the pupils that follow
// them are then set to their own default).
#pragma once

#include <array>
#include <string_view>

namespace quilmera::editor {

struct DefaultOption {
  std::string_view category;
  std::string_view sprite;
};

inline constexpr std::array<DefaultOption, 22> kDefaultLook = {{
    {"ojos", "ojos_9"},          {"cuerpo", "cuerpo_0"},
    {"pupila", "pupila_9"},      {"cejas", "cejas_10"},
    {"cuernos", "mascara"},      {"boca", "boca_46"},
    {"cabelloAtras", "mascara"}, {"cabelloFrente", "cabelloFrente_40"},
    {"cachetes", "mascara"},     {"camiseta", "mascara"},
    {"orejas", "orejas_1"},      {"gorro", "mascara"},
    {"pantalon", "mascara"},     {"sueter", "mascara"},
    {"vestido", "mascara"},      {"lentes", "mascara"},
    {"zapatos", "mascara"},      {"calcetines", "mascara"},
    {"collar", "mascara"},       {"alas", "mascara"},
    {"fondo", "mascara"},        {"cola", "mascara"},
}};

}  // namespace quilmera::editor
