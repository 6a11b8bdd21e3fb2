// Constructors of the character records.
#include "records/personaje.h"

#include <utility>

namespace quilmera {

// Fills a new record from constructor arguments, moving each text in; a field the chosen
// constructor does not take keeps the default set in its declaration.
Elemento::Elemento(std::optional<std::string> nombre) : Nombre(std::move(nombre)) {}

Elemento::Elemento(std::optional<std::string> nombre, StoredColour color) : Nombre(std::move(nombre)), Color(color) {}

Elemento::Elemento(std::optional<std::string> nombre, std::optional<std::string> categoria, bool rotado)
    : Nombre(std::move(nombre)), Categoria(std::move(categoria)), Rotado(rotado) {}

Elemento::Elemento(std::optional<std::string> nombre, StoredColour color, std::optional<std::string> categoria,
                   bool rotado, StoredPosition posicion)
    : Nombre(std::move(nombre)), Color(color), Categoria(std::move(categoria)), Rotado(rotado), Posicion(posicion) {}

// Elementos stays absent, so serialising writes no Elementos element until a list is assigned.
Personaje::Personaje(std::optional<std::string> name) : Name(std::move(name)) {}

}  // namespace quilmera
