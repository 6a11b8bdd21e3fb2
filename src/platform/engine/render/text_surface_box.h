// The surface a text raster draws a laid-out text on, the same for every
// text backend: the logical box (line boxes, as the label places them) grown
// to hold ink that reaches past it, by at most a line's size (a tower of
// combining marks does not make the surface tall), then at most maxWidth
// wide (keeping the part the alignment places over the box) and between 1
// and maxHeight tall.
#pragma once

#include "platform/engine/render/label.h"
#include "platform/engine/render/pixel_box.h"

namespace quilmera::platform {

struct SurfaceBox {
  int x0, y0, w, h;
};

SurfaceBox textSurfaceBox(const PixelBox& logical, const PixelBox& ink, int pixelSize, HAlign align, int maxWidth,
                          int maxHeight);

}  // namespace quilmera::platform
