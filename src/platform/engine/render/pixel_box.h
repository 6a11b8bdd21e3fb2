// PixelBox: a half-open rectangle of frame pixels, rows counted top-down.
#pragma once

#include <algorithm>
#include <cmath>

namespace quilmera::platform {

struct PixelBox {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Frame coordinates from floats (positions and sizes that may come from
// stored values or scene files): NaN is 0 and the rest is held within
// +-2^28, so sums of a few coordinates and sizes stay inside int.
inline constexpr double kPixelLimit = 268435456.0;
inline double heldPixel(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -kPixelLimit, kPixelLimit); }
inline int roundPixel(double v) { return static_cast<int>(std::lround(heldPixel(v))); }
inline int floorPixel(double v) { return static_cast<int>(std::floor(heldPixel(v))); }
inline int ceilPixel(double v) { return static_cast<int>(std::ceil(heldPixel(v))); }

inline PixelBox cut(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace quilmera::platform
