/*
 * Builds a new cairo image from a bitmap, row by row, multiplying each colour by its alpha on the
 * way.
 */
#include "media/cairo_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quilmera::media {

CairoSurface surfaceOf(const platform::Bitmap& b) {
  CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, b.width), std::max(1, b.height)));
  if (b.empty()) return s;
  cairo_surface_flush(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < b.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < b.width; ++x) {
      const std::uint8_t* p = b.pixel(x, y);
      const std::uint32_t a = p[3];
      // Adding 127 rounds to the nearest value: colour 200 at alpha 127 gives 25527 / 255 = 100,
      // where plain division would give 99.
      const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

}  // namespace quilmera::media
