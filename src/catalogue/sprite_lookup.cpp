// obtenerSprite over a resource store.
#include "catalogue/sprite_lookup.h"

#include "catalogue/sprite_naming.h"

namespace quilmera::catalogue {

platform::SpritePtr obtenerSprite(platform::ResourceStore& store, std::string_view tema, int indice) {
  return store.load(spritePath(tema, indice));
}

}  // namespace quilmera::catalogue
