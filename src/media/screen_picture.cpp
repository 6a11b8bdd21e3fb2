// The area of the kind, read whole pixels from where it starts.
#include "media/screen_picture.h"

#include <algorithm>
#include <cmath>

#include "editor/columns.h"
#include "media/figure_drawing.h"
#include "media/figure_layers.h"
#include "media/picture_areas.h"
#include "platform/engine/core/camera.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"

namespace quilmera::media {

namespace {
constexpr int kJpgQuality = 75;

// The pixels the pictures are worked out on: the whole screen of a phone;
// on one taller than 9:16 the height the layout with the figure (or the
// stage) hangs in from the top, and in a landscape window its column. That
// part may reach past the screen's edge where nothing of the pictures is.
PictureArea layoutRect(const platform::Engine& engine) {
  const platform::Vec2 from = engine.sceneToScreen({-platform::kReferenceWidth / 2, -platform::kReferenceHeight / 2});
  const platform::Vec2 to = engine.sceneToScreen({platform::kReferenceWidth / 2, platform::kReferenceHeight / 2});
  const double y = std::nearbyint(static_cast<double>(from.y));
  const int height = static_cast<int>(std::nearbyint(static_cast<double>(to.y)) - y);
  if (!editor::twoColumns(engine.screen().visibleSize())) return {0, y, engine.screen().width, height};
  const double x = std::nearbyint(static_cast<double>(from.x));
  return {x, y, static_cast<int>(std::nearbyint(static_cast<double>(to.x)) - x), height};
}
}  // namespace

std::vector<std::uint8_t> screenPictureJpg(platform::Engine& engine, PictureKind kind) {
  const PictureArea screen = layoutRect(engine);
  PictureArea area =
      kind == PictureKind::Icon ? iconArea(screen.width, screen.height) : bandArea(screen.width, screen.height);
  area.x += screen.x;
  area.y += screen.y;
  // Held inside the screen, should a window be too small for the whole area.
  const int w = engine.screen().width, h = engine.screen().height;
  area.x = std::clamp(area.x, 0.0, static_cast<double>(w - 1));
  area.y = std::clamp(area.y, 0.0, static_cast<double>(h - 1));
  area.width = std::min(area.width, w - static_cast<int>(std::nearbyint(area.x)));
  area.height = std::min(area.height, h - static_cast<int>(std::nearbyint(area.y)));
  return engine.readScreenJpg(static_cast<int>(std::nearbyint(area.x)), static_cast<int>(std::nearbyint(area.y)),
                              area.width, area.height, kJpgQuality);
}

Result<std::vector<std::uint8_t>> figureIconJpg(const platform::SceneObject& figure) {
  const std::vector<FigureLayer> layers = figureLayers(figure);
  if (layers.empty()) return fail("the figure wears nothing to draw");
  // The figure stands in the square as a screen icon shows it: 85% of its
  // side high, centred, on the editor's ground colour.
  constexpr int kSide = 1024;
  constexpr double kFigureShare = 0.85;
  constexpr std::uint8_t kGround[3] = {252, 233, 239};
  double top = 1e30, bottom = -1e30;
  for (const FigureLayer& layer : layers) {
    const platform::RectF b = referenceBounds(layer);
    top = std::min(top, double(b.y));
    bottom = std::max(bottom, double(b.y) + b.h);
  }
  if (!(bottom > top)) return fail("the figure draws nothing");
  const double scale = kSide * kFigureShare / (bottom - top);
  Result<DrawnFigure> drawn = drawFigure(layers, scale, 0);
  if (!drawn) return fail(drawn.error());
  const platform::Bitmap& f = drawn->pixels;
  platform::Bitmap icon(kSide, kSide);
  const int left = (kSide - f.width) / 2, high = (kSide - f.height) / 2;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int fx = x - left, fy = y - high;
      const bool inside = fx >= 0 && fy >= 0 && fx < f.width && fy < f.height;
      const std::uint8_t* p = inside ? f.pixel(fx, fy) : nullptr;
      const unsigned a = p ? p[3] : 0;
      std::uint8_t* out = icon.pixel(x, y);
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(((p ? p[c] : 0) * a + kGround[c] * (255 - a) + 127) / 255);
      out[3] = 255;
    }
  }
  std::vector<std::uint8_t> jpg = platform::encodeJpg(icon, kJpgQuality);
  if (jpg.empty()) return fail("the icon could not be encoded");
  return jpg;
}

}  // namespace quilmera::media
