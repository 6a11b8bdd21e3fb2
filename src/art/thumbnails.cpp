// Option thumbnails: every part option drawn again from its vector art onto a
// tile-sized canvas, so panels show a downscale of the art instead of an
// enlarged part sprite. A category has one zoom, the one that fits its
// largest option into the tile, so sizes compare at a glance; a smaller
// option is enlarged beyond it only by the square root of what would fill its
// tile, so it still reads smaller than a larger one but large enough to see.
// Each option is centred on what it draws.
#include "catalogue/option_thumbnails.h"
#include "figure.h"
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace quilmera::art {
namespace {

using catalogue::kThumbnailMargin;
using catalogue::kThumbnailSize;

struct Framing {
  std::string_view category;
  // Paired parts that sit far apart (a hand on each side, a mark on each
  // cheek, an ear or horn on each side of the head) show one side only, the
  // figure's right, so the one reads large.
  bool oneSide = false;
  // A set drawn over each option (the eyes with their pupils).
  std::string_view overlay = {};
  // Marks made for skin (translucent blush) sit on a disc of the default
  // skin, so they read as they do on a face.
  bool onSkin = false;
};

constexpr Framing kFramings[] = {
    // The face.
    {"boca"}, {"ojos", false, "pupila"}, {"cejas"}, {"cachetes", true, {}, true},
    // The head.
    {"orejas", true}, {"cuernos", true}, {"cabelloFrente"}, {"cabelloAtras"}, {"gorro"}, {"lentes"},
    // The body and what it wears.
    {"cuerpo"}, {"alas"}, {"cola"}, {"camiseta"}, {"sueter"}, {"vestido"}, {"pantalon"}, {"calcetines"},
    {"zapatos"}, {"collar"},
    // The hands.
    {"manos", true}, {"sostener"},
};

// What option `index` of `set` draws, seen through its framing: for a pair
// that stands apart, its half left of the middle; a mark that crosses the
// middle (a nose between the cheeks) is framed whole.
Bounds framed(const SpriteWriter& out, const std::string& set, int index, const Framing& f) {
  const SpriteWriter::DrawnSet& drawn = out.drawnSet(set);
  const Bounds& whole = drawn.bounds[index];
  const int mid = static_cast<int>(figure::kMidX);
  if (!f.oneSide || whole.x1 <= mid || whole.x0 >= mid) return whole;
  Canvas probe(drawn.width, drawn.height);
  out.redraw(set, index, probe);
  Bounds left = opaqueBounds(probe.surface(), mid);
  return left.x1 >= mid - 1 ? whole : left;
}

struct Option {
  std::string set;
  int index;
  Bounds bounds;
};

void drawCategory(SpriteWriter& out, const Framing& f) {
  const std::string category(f.category);
  std::vector<Option> options;
  for (const std::string& set : {category, category + "Compra"}) {
    if (!out.hasSet(set)) continue;
    const SpriteWriter::DrawnSet& drawn = out.drawnSet(set);
    for (std::size_t i = 0; i < drawn.bounds.size(); ++i)
      options.push_back({set, static_cast<int>(i), framed(out, set, static_cast<int>(i), f)});
  }
  if (options.empty()) return;
  const double inner = kThumbnailSize - 2 * kThumbnailMargin;
  auto fill = [inner](const Bounds& b) { return std::min(inner / b.width(), inner / b.height()); };
  double zoom = fill(options.front().bounds);
  for (const Option& o : options) zoom = std::min(zoom, fill(o.bounds));
  const std::string folder = out.drawnSet(category).folder + "/" + std::string(catalogue::kThumbnailFolder);
  for (const Option& o : options) {
    const Bounds& b = o.bounds;
    const double k = zoom * std::sqrt(fill(b) / zoom);
    Canvas canvas(kThumbnailSize, kThumbnailSize);
    cairo_t* cr = canvas.cr();
    if (f.onSkin)
      fillShape(cr, [&](cairo_t* c2) {
        ellipsePath(c2, kThumbnailSize / 2.0, kThumbnailSize / 2.0, inner / 2, inner / 2);
      }, figure::kDefaultSkin);
    cairo_translate(cr, kThumbnailSize / 2.0, kThumbnailSize / 2.0);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -(b.x0 + b.x1) / 2.0, -(b.y0 + b.y1) / 2.0);
    cairo_rectangle(cr, b.x0, b.y0, b.width(), b.height());
    cairo_clip(cr);
    out.redraw(o.set, o.index, canvas);
    if (!f.overlay.empty()) {
      std::string overlay(f.overlay);
      if (o.set.ends_with("Compra")) overlay += "Compra";
      out.redraw(overlay, o.index, canvas);
    }
    out.add(folder, o.set + "_" + std::to_string(o.index), canvas);
  }
}

}  // namespace

void drawThumbnails(SpriteWriter& out) {
  for (const Framing& f : kFramings) drawCategory(out, f);
}

}  // namespace quilmera::art
