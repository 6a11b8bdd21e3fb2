// Showing and clearing the background.
#include "scene/control_fondo.h"

#include "catalogue/sprites.h"
#include "editor/scene_access.h"

namespace quilmera::scene {

void ControlFondo::QuitarFondo() { ponerFondo(catalogue::Sprites::of(*engine()).single(mascara)); }

void ControlFondo::ponerFondo(const std::string& nombre) {
  // An empty name skips the catalogue lookup and hands on a null picture, which clears the image.
  ponerFondo(nombre.empty() ? nullptr : catalogue::Sprites::of(*engine()).option("fondo", nombre));
}

void ControlFondo::ponerFondo(const platform::SpritePtr& picture) {
  // QuitarFondo and the overload by name both end here; without an image component nothing
  // happens.
  if (auto* image = editor::imageOf(fondo.get())) image->setSprite(picture);
}

}  // namespace quilmera::scene
