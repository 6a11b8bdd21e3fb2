// A saved character (`Personaje`) and its worn parts (`Elemento`). Plain data:
// the fields are in the order of their stored XML form. Texts that can be
// absent are std::optional; an absent text is distinct from the empty text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/record_values.h"

namespace quilmera {

struct Elemento {
  std::optional<std::string> Nombre;  // the sprite shown for the part
  StoredColour Color;                 // the part's tint
  std::optional<std::string> Categoria;
  bool Rotado = false;      // turned (mirrored)
  StoredPosition Posicion;  // the part's local position

  Elemento() = default;
  explicit Elemento(std::optional<std::string> nombre);
  Elemento(std::optional<std::string> nombre, StoredColour color);
  Elemento(std::optional<std::string> nombre, std::optional<std::string> categoria, bool rotado);
  Elemento(std::optional<std::string> nombre, StoredColour color, std::optional<std::string> categoria, bool rotado,
           StoredPosition posicion);

  friend bool operator==(const Elemento&, const Elemento&) = default;
};

struct Personaje {
  float X = 0;  // always written 0: scene positions live in the scene record
  float Y = 0;
  std::optional<std::string> Name;
  std::optional<std::string> Edad;
  std::optional<std::string> Gustos;
  std::optional<std::string> Disgustos;
  std::optional<std::string> Resumen;
  // No list at all is distinct from an empty list (and stored differently).
  std::optional<std::vector<Elemento>> Elementos;

  Personaje() = default;
  explicit Personaje(std::optional<std::string> name);

  friend bool operator==(const Personaje&, const Personaje&) = default;
};

}  // namespace quilmera
