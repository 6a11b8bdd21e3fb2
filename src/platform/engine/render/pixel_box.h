// PixelBox: a half-open rectangle of frame pixels, rows counted top-down.
#pragma once

#include <algorithm>

namespace quilmera::platform {

struct PixelBox {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

inline PixelBox cut(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace quilmera::platform
