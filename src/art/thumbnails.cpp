// Option thumbnails: every part option drawn again from its vector art onto a
// tile-sized canvas, so panels show a downscale of the art instead of an
// enlarged part sprite. A category has one zoom, the one that fits its
// largest option into the tile, so sizes compare at a glance; a smaller
// option is enlarged beyond it only by the square root of what would fill its
// tile, so it still reads smaller than a larger one but large enough to see.
// Each option is centred on what it draws.
// Parts the app tints (drawn in near-white greys) are shown in a showcase
// colour, as a tinted part looks on the figure; ears, horns, eyebrows and
// tails stand over a faint silhouette of the head or body they belong to, so
// they read as what they are. Only the tiles change: the figure wears the
// part sprites with the tints the user picks.
#include "catalogue/option_thumbnails.h"
#include "figure.h"
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmera::art {
namespace {

using catalogue::kThumbnailMargin;
using catalogue::kThumbnailSize;

// A part of the figure's canvas (user space of the part sprites).
struct Area {
  double x0, y0, x1, y1;
};

// Showcase colours of the tinted parts: a soft pink for hair, eyebrows, ears
// and tails (one colour, as the app links the hair's tint to the others), sky
// blue irises.
const Rgb kShowHair = hex(0xf5a3bf);
const Rgb kShowIris = hex(0x58a8ec);
// The faint silhouette behind ears, horns, eyebrows and tails.
const Rgb kSilhouette = hex(0xc4b2d0);
constexpr double kSilhouetteAlpha = 0.4;

// Where an option's context is taken from the figure.
constexpr Area kHead = {figure::kMidX - figure::kHeadRX - 8, figure::kHeadTop - 4, figure::kMidX + figure::kHeadRX + 8,
                        figure::kChinY + 4};
constexpr Area kHeadTop = {kHead.x0, kHead.y0, kHead.x1, figure::kHeadCY + 20};
constexpr Area kBrowArea = {figure::kEyeX - 60, figure::kBrowY - 40, 2 * figure::kMidX - figure::kEyeX + 60,
                            figure::kEyeY + 30};
constexpr Area kLowerBody = {figure::kShoulderX - 10, figure::kWaistY - 40, 2 * figure::kMidX - figure::kShoulderX + 10,
                             figure::kFootY + 20};

struct Framing {
  std::string_view category;
  // Paired parts that sit far apart (a hand on each side, a mark on each
  // cheek) show one side only, the figure's right, so the one reads large.
  bool oneSide = false;
  // A set drawn over each option (the eyes with their pupils).
  std::string_view overlay = {};
  // Marks made for skin (translucent blush) sit on a disc of the default
  // skin, so they read as they do on a face.
  bool onSkin = false;
  // The showcase colour of a tinted part (or of its overlay, for the eyes).
  std::optional<Rgb> tint = {};
  bool tintOverlay = false;
  // The part of the figure shown faintly behind the option, framed with it.
  std::optional<Area> context = {};
};

const Framing kFramings[] = {
    // The face.
    {"boca"}, {"ojos", false, "pupila", false, kShowIris, true},
    {"cejas", false, {}, false, kShowHair, false, kBrowArea}, {"cachetes", true, {}, true},
    // The head.
    {"orejas", false, {}, false, kShowHair, false, kHead}, {"cuernos", false, {}, false, {}, false, kHeadTop},
    {"cabelloFrente", false, {}, false, kShowHair}, {"cabelloAtras", false, {}, false, kShowHair}, {"gorro"}, {"lentes"},
    // The body and what it wears.
    {"cuerpo"}, {"alas"}, {"cola", false, {}, false, kShowHair, false, kLowerBody}, {"camiseta"}, {"sueter"},
    {"vestido"}, {"pantalon"}, {"calcetines"}, {"zapatos"}, {"collar"},
    // The hands.
    {"manos", true}, {"sostener"},
};

// The union of what an option draws and its context.
Bounds withContext(const Bounds& b, const std::optional<Area>& context) {
  if (!context) return b;
  return {std::min(b.x0, static_cast<int>(context->x0)), std::min(b.y0, static_cast<int>(context->y0)),
          std::max(b.x1, static_cast<int>(context->x1)), std::max(b.y1, static_cast<int>(context->y1))};
}

// Visits every pixel of a canvas as premultiplied ARGB (cairo's native order).
template <typename Visit>
void eachPixel(Canvas& canvas, Visit visit) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) visit(x, y, reinterpret_cast<std::uint32_t*>(data + y * stride)[x]);
  cairo_surface_mark_dirty(canvas.surface());
}

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xff; }

// Multiplies a colour into every pixel, as the app tints a part.
void multiply(Canvas& layer, Rgb tint) {
  eachPixel(layer, [&](int, int, std::uint32_t& p) {
    auto scaled = [&](int shift, double k) { return static_cast<std::uint32_t>(std::lround(channel(p, shift) * k)) << shift; };
    p = (p & 0xff000000u) | scaled(16, tint.r) | scaled(8, tint.g) | scaled(0, tint.b);
  });
}

// Turns a drawn layer into its faint flat silhouette, fading out towards the
// tile's edge so the cut through the figure does not show.
void silhouette(Canvas& layer) {
  const double mid = layer.width() / 2.0, fadeFrom = layer.width() * 0.32, fadeTo = layer.width() * 0.5;
  eachPixel(layer, [&](int x, int y, std::uint32_t& p) {
    const double r = std::hypot(x + 0.5 - mid, y + 0.5 - mid);
    const double fade = std::clamp((fadeTo - r) / (fadeTo - fadeFrom), 0.0, 1.0);
    const double a = channel(p, 24) / 255.0 * kSilhouetteAlpha * fade;
    auto premultiplied = [&](double c) { return static_cast<std::uint32_t>(std::lround(c * a * 255)); };
    p = premultiplied(1) << 24 | premultiplied(kSilhouette.r) << 16 | premultiplied(kSilhouette.g) << 8 |
        premultiplied(kSilhouette.b);
  });
}

// Draws option `index` of `set` on a tile-sized layer: centred on `b`, at
// zoom `k`, nothing outside `b`.
std::unique_ptr<Canvas> framedLayer(const SpriteWriter& out, const std::string& set, int index, const Bounds& b, double k) {
  auto layer = std::make_unique<Canvas>(kThumbnailSize, kThumbnailSize);
  cairo_t* cr = layer->cr();
  cairo_translate(cr, kThumbnailSize / 2.0, kThumbnailSize / 2.0);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -(b.x0 + b.x1) / 2.0, -(b.y0 + b.y1) / 2.0);
  cairo_rectangle(cr, b.x0, b.y0, b.width(), b.height());
  cairo_clip(cr);
  out.redraw(set, index, *layer);
  return layer;
}

void paintLayer(cairo_t* cr, const Canvas& layer) {
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_paint(cr);
}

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
      options.push_back({set, static_cast<int>(i), withContext(framed(out, set, static_cast<int>(i), f), f.context)});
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
    if (f.context) {
      std::unique_ptr<Canvas> figureBehind = framedLayer(out, "cuerpo", 0, b, k);
      silhouette(*figureBehind);
      paintLayer(cr, *figureBehind);
    }
    std::unique_ptr<Canvas> part = framedLayer(out, o.set, o.index, b, k);
    if (f.tint && !f.tintOverlay) multiply(*part, *f.tint);
    paintLayer(cr, *part);
    if (!f.overlay.empty()) {
      std::string overlay(f.overlay);
      if (o.set.ends_with("Compra")) overlay += "Compra";
      std::unique_ptr<Canvas> over = framedLayer(out, overlay, o.index, b, k);
      if (f.tint && f.tintOverlay) multiply(*over, *f.tint);
      paintLayer(cr, *over);
    }
    out.add(folder, o.set + "_" + std::to_string(o.index), canvas);
  }
}

}  // namespace

void drawThumbnails(SpriteWriter& out) {
  for (const Framing& f : kFramings) drawCategory(out, f);
}

}  // namespace quilmera::art
