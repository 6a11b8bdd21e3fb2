// Affine blit: a premultiplied ARGB picture sampled bilinearly through any
// affine map (rotation, mirror, non-uniform scale, shear) and laid over a
// frame. Each destination row is inverse-mapped once: the span of pixels
// whose sample lies inside the picture is solved for, so the inner loop steps
// in fixed point with no bounds test. The picture carries a one-pixel
// transparent border, which lets the four taps at an edge read memory that is
// there and fades the edges over one pixel.
#pragma once

#include <SDL2/SDL.h>

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/pixel_box.h"
#include "platform/engine/render/surface_ptr.h"

namespace quilmera::platform {

// A w × h picture inside a one-pixel transparent border: (w + 2) × (h + 2)
// ARGB8888, all zero. `interior` views the w × h picture itself (no pixels of
// its own, sharing the bordered surface's), for filling it; null when the
// surface could not be made.
struct BorderedPicture {
  SurfacePtr bordered;
  SurfacePtr interior;
  static BorderedPicture make(int w, int h);
};

enum class BlitPath {
  Fastest,   // SSE2 where the machine has it
  Portable,  // plain C++ on 32-bit words, the same results
};

// Lays `picture` (made by BorderedPicture::make, filled with premultiplied
// pixels) over `frame` inside `clip` (frame pixels, rows top-down).
// `pictureToFrame` maps picture coordinates (the picture's top-left corner at
// (0, 0), x right, y down, one unit a pixel) to frame coordinates; a frame
// pixel's centre is sampled. A map that folds the plane flat draws nothing.
void affineBlit(const SDL_Surface& picture, SDL_Surface& frame, const Affine2& pictureToFrame, const PixelBox& clip,
                BlitPath path = BlitPath::Fastest);

}  // namespace quilmera::platform
