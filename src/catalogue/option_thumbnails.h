// Option thumbnails: the picture a part option shows on its panel tile. The
// art generator draws each one from the option's vector art at the size the
// tile shows it on the 1080 x 1920 reference screen, framed for its category,
// so a tile never enlarges a part sprite. A thumbnail lives in the "thumbs"
// folder beside its option and bears the option's name
// ("Sprites/boca/thumbs/boca_3"); the figure keeps wearing the part sprite.
#pragma once

#include <string>
#include <string_view>

namespace quilmera::catalogue {

// Side of the square thumbnail canvas: the option tile's picture area.
inline constexpr int kThumbnailSize = 160;
// Clear border inside the canvas that no thumbnail draws into.
inline constexpr int kThumbnailMargin = 10;
inline constexpr std::string_view kThumbnailFolder = "thumbs";

// Every part category's options have thumbnails, but for the backgrounds
// (shown whole) and the pupils (no panel: they come with the eyes).
inline bool hasThumbnails(std::string_view category) { return category != "fondo" && category != "pupila"; }

// "Sprites/" + category + "/thumbs/" + option name; with a set name instead
// of an option name, the path of the set's thumbnails as a whole.
inline std::string thumbnailPath(std::string_view category, std::string_view optionName) {
  std::string path = "Sprites/";
  path.append(category).append("/").append(kThumbnailFolder).append("/").append(optionName);
  return path;
}

}  // namespace quilmera::catalogue
