// The editor's reach into the packaged sprites: single sprites and whole sets
// by resource path, and the picture of the background import option.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/sprite.h"

namespace quilmera::editor {

// The single sprite at a resource path, or null.
platform::SpritePtr loadSprite(const std::string& path);
// The whole set at a resource path, in set order; empty when there is none.
std::vector<platform::SpritePtr> loadSpriteSet(const std::string& path);

// The icon of the "fondo" panel's import option.
extern const std::string kImportIconPath;

}  // namespace quilmera::editor
