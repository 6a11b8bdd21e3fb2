// Reading sprite manifests.
#include "platform/resources/sprite_manifest.h"

#include <fstream>
#include <sstream>

namespace quilmera::platform {

// Turns a folder's text file, line by line, into a map from sprite name to placement, keeping only
// rectangles that lie within their canvas; a file that cannot be opened gives an empty map.
SpriteManifest readSpriteManifest(const std::filesystem::path& folder) {
  SpriteManifest manifest;
  std::ifstream in(folder / "manifest.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    SpritePlacement p;
    if (!(fields >> name >> p.canvasW >> p.canvasH >> p.content.x >> p.content.y >> p.content.w >> p.content.h))
      continue;
    // On a canvas 64 wide, x 16 with width 48 just fits, x 17 does not.
    bool inside = p.canvasW > 0 && p.canvasH > 0 && p.content.x >= 0 && p.content.y >= 0 && p.content.w > 0 &&
                  p.content.h > 0 && p.content.x + p.content.w <= p.canvasW && p.content.y + p.content.h <= p.canvasH;
    // A later line for the same name replaces the earlier one.
    if (inside) manifest[name] = p;
  }
  return manifest;
}

}  // namespace quilmera::platform
