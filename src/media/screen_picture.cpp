// The area of the kind, read whole pixels from where it starts.
#include "media/screen_picture.h"

#include <cmath>

#include "media/picture_areas.h"
#include "platform/engine/render/bitmap.h"

namespace quilmera::media {

namespace {
constexpr int kJpgQuality = 75;
}  // namespace

std::vector<std::uint8_t> screenPictureJpg(platform::Engine& engine, PictureKind kind) {
  const int w = engine.screen().width;
  const int h = engine.screen().height;
  const PictureArea area = kind == PictureKind::Icon ? iconArea(w, h) : bandArea(w, h);
  const platform::Bitmap pixels = engine.readScreen(static_cast<int>(std::nearbyint(area.x)),
                                                    static_cast<int>(std::nearbyint(area.y)), area.width, area.height);
  return platform::encodeJpg(pixels, kJpgQuality);
}

}  // namespace quilmera::media
