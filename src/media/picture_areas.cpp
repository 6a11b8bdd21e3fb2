// The icon square computes in single precision and the band in double
// precision; both round halves to the even neighbour.
#include "media/picture_areas.h"

#include <cmath>

namespace quilmera::media {

namespace {
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

PictureArea iconArea(int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  const float rh = h / 1920.0f;
  const float rw = w / 1080.0f;
  const float side = 1024.0f * rw;
  const float y = 290.0f * rh + (h - 1024.0f * rh) * 0.5f;
  const float x = (w - side) * 0.5f;
  const float over = side + y - h;
  const float cut = over > 0 ? over : 0.0f;
  return {x, y, roundEven(side), roundEven(side - cut)};
}

PictureArea bandArea(int screenWidth, int screenHeight) {
  const int half = screenHeight / 2;
  const int height = roundEven(half * 0.388 + half);
  return {0, static_cast<double>(roundEven(half * 0.6115)), screenWidth, height};
}

}  // namespace quilmera::media
