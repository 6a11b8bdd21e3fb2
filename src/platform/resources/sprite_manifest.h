// A sprite folder's manifest ("manifest.txt"): for each sprite stored trimmed,
// its canvas size and the rectangle its pixels occupy. Lines are
// "name canvasW canvasH x y w h"; "#" starts a comment. Malformed lines are
// skipped, so a damaged manifest loses only its damaged entries.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/engine/render/sprite.h"

namespace quilmera::platform {

struct SpritePlacement {
  int canvasW = 0, canvasH = 0;
  PixelRect content;
};

using SpriteManifest = std::unordered_map<std::string, SpritePlacement>;

// The manifest of a folder; empty when it has none.
SpriteManifest readSpriteManifest(const std::filesystem::path& folder);

}  // namespace quilmera::platform
