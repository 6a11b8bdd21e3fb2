// Figure layers through cairo: a part is drawn from its vector art into a
// surface of its own box, tinted and masked there, then laid over the rest.
#include "media/figure_drawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "art/part_art.h"
#include "media/cairo_picture.h"

namespace quilmera::media {

namespace {

using Surface = CairoSurface;

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

cairo_matrix_t toCairo(const platform::Affine2& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// Canvas pixels → pixels of a surface whose top-left lies at `origin` of the scaled reference screen.
platform::Affine2 onSurface(const platform::Affine2& canvasToReference, double scale, int originX, int originY) {
  const auto k = static_cast<float>(scale);
  return platform::Affine2{k, 0, 0, k, -static_cast<float>(originX), -static_cast<float>(originY)} * canvasToReference;
}

// The packaged picture of a sprite as a premultiplied cairo surface of its whole canvas.
Surface packagedPicture(const platform::Sprite& sprite) { return surfaceOf(sprite.toBitmap()); }

// Draws sprite `sprite` into `canvas` through `map` (canvas pixels → the
// canvas's pixels): its vector art where there is one, else its packaged
// picture (masks made from pixels, such as a hat's ear room).
void drawSprite(const platform::Sprite& sprite, const platform::Affine2& map, art::Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  const cairo_matrix_t m = toCairo(map);
  cairo_transform(cr, &m);
  if (!art::PartArt::shared().draw(sprite.name(), canvas)) {
    Surface picture = packagedPicture(sprite);
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

// The pixels a layer can touch on a surface at `origin`, inside `limit`.
Box layerBox(const FigureLayer& layer, double scale, int originX, int originY, const Box& limit) {
  const platform::PixelRect c = layer.sprite->content();
  const platform::RectF r =
      onSurface(layer.canvasToReference, scale, originX, originY)
          .bounds({static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h)});
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h) ||
      std::fabs(r.x) > 1e8f || std::fabs(r.y) > 1e8f || r.w > 1e8f || r.h > 1e8f)
    return {};
  // One pixel more on each side for the antialiased edge.
  Box b{static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
        static_cast<int>(std::ceil(r.x + r.w)) + 1, static_cast<int>(std::ceil(r.y + r.h)) + 1};
  b.x0 = std::max(b.x0, limit.x0), b.y0 = std::max(b.y0, limit.y0);
  b.x1 = std::min(b.x1, limit.x1), b.y1 = std::min(b.y1, limit.y1);
  return b;
}

std::uint32_t scaled(std::uint32_t channel, std::uint32_t by) { return (channel * by + 127) / 255; }
std::uint32_t to8(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The layer drawn, tinted and masked on a surface of `box` (pixels of a
// surface at `origin`); null when the box is empty.
Surface drawnLayer(const FigureLayer& layer, double scale, int originX, int originY, const Box& box) {
  if (box.empty()) return nullptr;
  const int bx = originX + box.x0, by = originY + box.y0;
  art::Canvas part(box.width(), box.height());
  drawSprite(*layer.sprite, onSurface(layer.canvasToReference, scale, bx, by), part);
  std::optional<art::Canvas> mask;
  if (layer.mask) {
    mask.emplace(box.width(), box.height());
    drawSprite(*layer.mask->sprite, onSurface(layer.mask->canvasToReference, scale, bx, by), *mask);
    cairo_surface_flush(mask->surface());
  }
  cairo_surface_flush(part.surface());
  const std::uint32_t t[4] = {to8(layer.tint.r), to8(layer.tint.g), to8(layer.tint.b), to8(layer.tint.a)};
  unsigned char* data = cairo_image_surface_get_data(part.surface());
  const int stride = cairo_image_surface_get_stride(part.surface());
  const unsigned char* maskData = mask ? cairo_image_surface_get_data(mask->surface()) : nullptr;
  const int maskStride = mask ? cairo_image_surface_get_stride(mask->surface()) : 0;
  for (int y = 0; y < box.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const auto* maskRow =
        maskData ? reinterpret_cast<const std::uint32_t*>(maskData + static_cast<std::ptrdiff_t>(y) * maskStride)
                 : nullptr;
    for (int x = 0; x < box.width(); ++x) {
      const std::uint32_t p = row[x];
      if (p == 0) continue;
      std::uint32_t a = scaled(p >> 24, t[3]), r = scaled((p >> 16) & 255, t[0]), g = scaled((p >> 8) & 255, t[1]),
                    b = scaled(p & 255, t[2]);
      // Premultiplied: the colour channels carry the alpha's scaling too.
      r = scaled(r, t[3]), g = scaled(g, t[3]), b = scaled(b, t[3]);
      if (maskRow) {
        const std::uint32_t m = maskRow[x] >> 24;
        const std::uint32_t keep = layer.mask->inverted ? 255 - m : m;
        a = scaled(a, keep), r = scaled(r, keep), g = scaled(g, keep), b = scaled(b, keep);
      }
      row[x] = (a << 24) | (std::min(r, a) << 16) | (std::min(g, a) << 8) | std::min(b, a);
    }
  }
  cairo_surface_mark_dirty(part.surface());
  return Surface(cairo_surface_reference(part.surface()));
}

// Lays every layer over a transparent surface of `box` (pixels of the scaled reference screen).
Surface drawnLayers(const std::vector<FigureLayer>& layers, double scale, const Box& box) {
  Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height()));
  cairo_t* cr = cairo_create(out.get());
  const Box limit{0, 0, box.width(), box.height()};
  for (const FigureLayer& layer : layers) {
    const Box b = layerBox(layer, scale, box.x0, box.y0, limit);
    if (Surface drawn = drawnLayer(layer, scale, box.x0, box.y0, b)) {
      cairo_set_source_surface(cr, drawn.get(), b.x0, b.y0);
      cairo_paint(cr);
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(out.get());
  return out;
}

// The premultiplied pixels of `box` of a surface as plain RGBA.
platform::Bitmap plainPixels(cairo_surface_t* s, const Box& box) {
  platform::Bitmap b(box.width(), box.height());
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < box.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y + box.y0) * stride);
    for (int x = 0; x < box.width(); ++x) {
      const std::uint32_t p = row[x + box.x0], a = p >> 24;
      std::uint8_t* q = b.pixel(x, y);
      if (a == 0) continue;
      const auto plain = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
      };
      q[0] = plain((p >> 16) & 255), q[1] = plain((p >> 8) & 255), q[2] = plain(p & 255),
      q[3] = static_cast<std::uint8_t>(a);
    }
  }
  return b;
}

// The box of the pixels with some opacity; empty when there are none.
Box opaqueBox(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  Box b{w, h, 0, 0};
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x)
      if (row[x] >> 24) {
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x + 1);
        b.y0 = std::min(b.y0, y), b.y1 = y + 1;
      }
  }
  return b;
}

}  // namespace

Result<DrawnFigure> drawFigure(const std::vector<FigureLayer>& layers, double scale, double margin) {
  // Where the layers can draw, with room for the margin.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const FigureLayer& layer : layers) {
    const platform::RectF r = referenceBounds(layer);
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h) || r.empty()) continue;
    x0 = any ? std::min(x0, r.x) : r.x, y0 = any ? std::min(y0, r.y) : r.y;
    x1 = any ? std::max(x1, r.x + r.w) : r.x + r.w, y1 = any ? std::max(y1, r.y + r.h) : r.y + r.h;
    any = true;
  }
  if (!any) return fail("the character wears nothing that can be drawn");
  // Far-flung parts would ask for a picture no one can hold.
  constexpr float kFarthest = 1e6f;
  if (x0 < -kFarthest || y0 < -kFarthest || x1 > kFarthest || y1 > kFarthest)
    return fail("a part lies too far from the figure to be drawn");
  const double room = margin + 2;
  const Box area{static_cast<int>(std::floor((x0 - room) * scale)), static_cast<int>(std::floor((y0 - room) * scale)),
                 static_cast<int>(std::ceil((x1 + room) * scale)), static_cast<int>(std::ceil((y1 + room) * scale))};
  if (static_cast<long long>(area.width()) * area.height() > platform::kMaxPicturePixels)
    return fail("the picture would be too large (" + std::to_string(area.width()) + " x " +
                std::to_string(area.height()) + " pixels)");
  Surface drawn = drawnLayers(layers, scale, area);
  const Box inked = opaqueBox(drawn.get());
  if (inked.empty()) return fail("the character wears nothing that can be drawn");
  const int m = static_cast<int>(std::lround(margin * scale));
  const Box kept{std::max(0, inked.x0 - m), std::max(0, inked.y0 - m), std::min(area.width(), inked.x1 + m),
                 std::min(area.height(), inked.y1 + m)};
  return DrawnFigure{plainPixels(drawn.get(), kept), area.x0 + kept.x0, area.y0 + kept.y0};
}

platform::Bitmap drawFigureArea(const std::vector<FigureLayer>& layers, double scale, int x, int y, int width,
                                int height) {
  Surface drawn = drawnLayers(layers, scale, {x, y, x + width, y + height});
  return plainPixels(drawn.get(), {0, 0, width, height});
}

platform::Bitmap drawLayerAlone(const FigureLayer& layer, double scale, int x, int y, int width, int height) {
  Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const Box b = layerBox(layer, scale, x, y, {0, 0, width, height});
  if (Surface drawn = drawnLayer(layer, scale, x, y, b)) {
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_surface(cr, drawn.get(), b.x0, b.y0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  cairo_surface_flush(out.get());
  return plainPixels(out.get(), {0, 0, width, height});
}

}  // namespace quilmera::media
