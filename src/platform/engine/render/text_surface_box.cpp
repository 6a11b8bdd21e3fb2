/*
 * Joins the logical and ink boxes edge by edge, caps the growth, then trims to the maxima.
 */
#include "platform/engine/render/text_surface_box.h"

#include <algorithm>

namespace quilmera::platform {

SurfaceBox textSurfaceBox(const PixelBox& logical, const PixelBox& ink, int pixelSize, HAlign align, int maxWidth,
                          int maxHeight) {
  const int reach = std::max(1, pixelSize);
  int x0 = std::max(std::min(logical.x0, ink.x0), logical.x0 - reach);
  const int y0 = std::max(std::min(logical.y0, ink.y0), logical.y0 - reach);
  const int x1 = std::min(std::max(logical.x1, ink.x1), logical.x1 + reach);
  const int y1 = std::min(std::max(logical.y1, ink.y1), logical.y1 + reach);
  int w = std::max(1, x1 - x0);
  // clamp needs maxHeight of at least 1; y0 stays, so excess height is lost at the bottom.
  const int h = std::clamp(y1 - y0, 1, maxHeight);
  if (w > maxWidth) {
    const int drop = w - maxWidth;
    // With w 130 and maxWidth 100, x0 moves 0 for Left, 30 for Right, otherwise 15.
    x0 += align == HAlign::Left ? 0 : align == HAlign::Right ? drop : drop / 2;
    w = maxWidth;
  }
  return {x0, y0, w, h};
}

}  // namespace quilmera::platform
