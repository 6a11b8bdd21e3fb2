// The composed scene (`Personajes`): which saved characters stand where, and
// the background. Held in memory only; the data manager stores it as three
// values (names, positions, background).
#pragma once

#include <optional>
#include <string>

#include "records/ordered_name_map.h"

namespace quilmera {

struct Personajes {
  OrderedNameMap PersonajesLista;
  // The background's name; the empty text when none was chosen.
  std::optional<std::string> Fondo = std::string();

  friend bool operator==(const Personajes&, const Personajes&) = default;
};

}  // namespace quilmera
