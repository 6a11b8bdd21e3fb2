// The packaged sprites by path, set and option name, and what is decoded ahead.
#include "catalogue/sprites.h"

#include "catalogue/button_pictures.h"
#include "catalogue/option_thumbnails.h"
#include "catalogue/sprite_naming.h"
#include "platform/engine/core/engine.h"
#include "platform/services/services.h"

namespace quilmera::catalogue {

// Turns categories, set names and option names into resource paths and hands them to the resource
// store, which does the loading and background decoding. A Sprites object keeps only a reference
// to that store, so it must not outlive it. The order of this list matches the button icons:
// "gorro" is at position 11 here and has icon 11.
const std::vector<std::string>& partCategories() {
  static const std::vector<std::string> list = {
      "cuerpo",   "boca",       "ojos", "cejas",    "cachetes", "orejas", "cabelloFrente", "cabelloAtras",
      "camiseta", "fondo",      "alas", "gorro",    "lentes",   "collar", "cuernos",       "pupila",
      "zapatos",  "calcetines", "cola", "pantalon", "sueter",   "vestido"};
  return list;
}

Sprites Sprites::of(platform::Engine& engine) { return Sprites(engine.services().resources()); }

platform::SpritePtr Sprites::obtenerSprite(std::string_view tema, int indice) const {
  return store_.load(spritePath(tema, indice));
}

// `nombre` carries its own set marker while `categoria` is the bare folder: "ojos" with
// "ojosCompra_3" loads "Sprites/ojos/ojosCompra_3".
platform::SpritePtr Sprites::option(std::string_view categoria, std::string_view nombre) const {
  std::string path(kSpritesRoot);
  path.append(categoria).append("/").append(nombre);
  return store_.load(path);
}

platform::SpritePtr Sprites::thumbnail(std::string_view categoria, std::string_view nombre) const {
  return store_.load(thumbnailPath(categoria, nombre));
}

platform::SpritePtr Sprites::empty() const { return store_.load(kEmptySprite); }

void Sprites::warmFirstScreens() const { store_.warmInBackground({std::string(kButtonsSetPath)}); }

void Sprites::warm(std::vector<platform::SpritePtr> pictures) const { store_.decodeInBackground(std::move(pictures)); }

}  // namespace quilmera::catalogue
