// Bitmaps as cairo surfaces: cairo draws premultiplied ARGB in native byte
// order, our bitmaps are straight-alpha RGBA; this is the one conversion.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/engine/render/bitmap.h"

namespace quilmera::media {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;

// A surface of the bitmap's size (at least 1 × 1) holding its pixels.
CairoSurface surfaceOf(const platform::Bitmap& b);

}  // namespace quilmera::media
