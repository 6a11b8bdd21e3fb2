// Downscaling pictures with an area-average (box) filter: every output pixel
// is the coverage-weighted mean of the source pixels under it, in
// premultiplied alpha, so large reductions neither alias nor bleed the colour
// of transparent pixels into their neighbours.
#pragma once

#include "platform/engine/render/bitmap.h"

namespace quilmera::platform {

// The size that fits `width` × `height` into `maxSide` on both sides keeping
// the aspect ratio (rounded, at least 1); the size itself when it already fits.
struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};
PixelSize fittedSize(int width, int height, int maxSide);

// The bitmap scaled down to `size` (which must not exceed the bitmap's own).
Bitmap downscaled(const Bitmap& source, PixelSize size);

}  // namespace quilmera::platform
