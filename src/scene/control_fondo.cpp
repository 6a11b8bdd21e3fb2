// Showing and clearing the background.
#include "scene/control_fondo.h"

#include "editor/scene_access.h"
#include "editor/sprite_loads.h"

namespace quilmera::scene {

void ControlFondo::QuitarFondo() { ponerFondo(editor::loadSprite(mascara)); }

void ControlFondo::ponerFondo(const std::string& nombre) {
  ponerFondo(nombre.empty() ? nullptr : editor::loadSprite("Sprites/fondo/" + nombre));
}

void ControlFondo::ponerFondo(const platform::SpritePtr& picture) {
  if (auto* image = editor::imageOf(fondo.get())) image->setSprite(picture);
}

}  // namespace quilmera::scene
