// Depth-first search below a parent, hidden objects included.
#include "editor/encontrar_objeto_inactivo.h"

namespace quilmera {

platform::SceneObject* EncontrarObjetoInactivo::EncontrarObjeto(platform::SceneObject* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  if (parent->name() == name) return parent;
  return parent->findDescendant(name);
}

}  // namespace quilmera
