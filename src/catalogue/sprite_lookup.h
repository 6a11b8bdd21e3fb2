// The lookup behind ControlJuego.obtenerSprite: the sprite of set `tema` at
// `indice`, loaded by its single path ("Sprites/" + folder + "/" + tema + "_"
// + indice, the folder being tema without "Compra").
#pragma once

#include <string_view>

#include "platform/engine/sprite.h"
#include "platform/resources/resource_store.h"

namespace quilmera::catalogue {

platform::SpritePtr obtenerSprite(platform::ResourceStore& store, std::string_view tema, int indice);

}  // namespace quilmera::catalogue
