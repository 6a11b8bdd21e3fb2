// Props and text boxes placed on the composed scene. A prop list holds both
// kinds by value in a std::variant, so a text box keeps its type (and its two
// extra fields) through the list and through the stored form.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quilmera {

struct ObjetoDragable {
  float X = 0;  // position on the scene
  float Y = 0;
  // The prop's sprite name, or for a text box the name of its scene object.
  std::optional<std::string> Name;

  ObjetoDragable() = default;
  ObjetoDragable(float x, float y, std::optional<std::string> name) : X(x), Y(y), Name(std::move(name)) {}

  friend bool operator==(const ObjetoDragable&, const ObjetoDragable&) = default;
};

// A text box: a prop with a frame sprite and a text.
struct ObjetoDragableLetra : ObjetoDragable {
  std::optional<std::string> TipoCuadro;  // the frame sprite's name
  std::optional<std::string> Texto;

  ObjetoDragableLetra() = default;
  ObjetoDragableLetra(std::optional<std::string> tipoCuadro, std::optional<std::string> texto)
      : TipoCuadro(std::move(tipoCuadro)), Texto(std::move(texto)) {}
  ObjetoDragableLetra(float x, float y, std::optional<std::string> name, std::optional<std::string> tipoCuadro,
                      std::optional<std::string> texto)
      : ObjetoDragable(x, y, std::move(name)), TipoCuadro(std::move(tipoCuadro)), Texto(std::move(texto)) {}

  friend bool operator==(const ObjetoDragableLetra&, const ObjetoDragableLetra&) = default;
};

// One entry of a prop list: a plain prop or a text box.
using DragableEntry = std::variant<ObjetoDragable, ObjetoDragableLetra>;
using ListaDragables = std::vector<DragableEntry>;

// The fields every entry has.
inline ObjetoDragable& dragableBase(DragableEntry& entry) {
  return std::visit([](ObjetoDragable& o) -> ObjetoDragable& { return o; }, entry);
}
inline const ObjetoDragable& dragableBase(const DragableEntry& entry) {
  return std::visit([](const ObjetoDragable& o) -> const ObjetoDragable& { return o; }, entry);
}
// The text box, or nullptr for a plain prop.
inline ObjetoDragableLetra* asLetra(DragableEntry& entry) { return std::get_if<ObjetoDragableLetra>(&entry); }
inline const ObjetoDragableLetra* asLetra(const DragableEntry& entry) {
  return std::get_if<ObjetoDragableLetra>(&entry);
}

}  // namespace quilmera
