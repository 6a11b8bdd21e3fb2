// Rasterising the built-in shapes with soft (anti-aliased) edges.
#include "platform/scenes/builtin_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/render/bitmap.h"

namespace quilmera::platform {
namespace {

// Coverage of a pixel centre by a rounded rectangle, from its signed distance
// (qx, qy: how far the centre lies beyond the straight edges). Only a corner
// needs the square root; elsewhere the distance is the larger of the two.
std::uint8_t coverage(float qx, float qy, float radius) {
  const float distance = qx > 0 && qy > 0 ? std::hypot(qx, qy) - radius : std::max(qx, qy) - radius;
  return static_cast<std::uint8_t>(std::lround(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255));
}

// The shape is symmetric about both axes, and every row far enough from the
// top and bottom edges is the same, so those rows are copied, not computed.
Bitmap roundedRect(int w, int h, float radius) {
  Bitmap bitmap(w, h);
  radius = std::min({radius, w / 2.0f, h / 2.0f});
  const auto beyond = [radius](int i, int n) { return std::fabs(i + 0.5f - n / 2.0f) - (n / 2.0f - radius); };
  std::vector<float> qx(static_cast<std::size_t>(w));
  float nearest = beyond(0, w);
  for (int x = 0; x < w; ++x) nearest = std::min(nearest, qx[x] = beyond(x, w));
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  const std::uint8_t* inner = nullptr;  // a row where only the side edges matter
  for (int y = 0; y < (h + 1) / 2; ++y) {
    const float qy = beyond(y, h);
    std::uint8_t* out = bitmap.pixel(0, y);
    if (qy <= std::min(nearest, 0.0f) && inner) {
      std::memcpy(out, inner, rowBytes);
    } else {
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = out + static_cast<std::size_t>(x) * 4;
        p[0] = p[1] = p[2] = 255;
        p[3] = coverage(qx[x], qy, radius);
      }
      if (qy <= std::min(nearest, 0.0f)) inner = out;
    }
    if (h - 1 - y != y) std::memcpy(bitmap.pixel(0, h - 1 - y), out, rowBytes);
  }
  return bitmap;
}

SpritePtr make(std::string_view shapeText) {
  std::istringstream in{std::string(shapeText.substr(kShapePrefix.size()))};
  std::string kind;
  in >> kind;
  int w = 0, h = 0;
  float radius = 0;
  if (kind == "rect") {
    w = h = 4;
  } else if (kind == "rounded") {
    in >> w >> h >> radius;
  } else if (kind == "circle") {
    in >> w;
    h = w;
    radius = w / 2.0f;
  } else {
    return nullptr;
  }
  std::string rest;
  if (in.fail() || (in >> rest) || w < 1 || h < 1 || w > 4096 || h > 4096 || radius < 0) return nullptr;
  // Corners under half a pixel cut nothing away: the shape is a plain fill.
  if (std::min({radius, w / 2.0f, h / 2.0f}) < 0.5f) return Sprite::solidWhite(std::string(shapeText), w, h);
  // Rasterised when first drawn: shapes of hidden panels cost nothing until shown.
  return Sprite::deferred(std::string(shapeText), w, h, {0, 0, w, h},
                          [w, h, radius] { return std::optional<Bitmap>(roundedRect(w, h, radius)); });
}

}  // namespace

SpritePtr builtinShape(std::string_view shapeText) {
  if (shapeText.substr(0, kShapePrefix.size()) != kShapePrefix) return nullptr;
  static std::mutex mutex;
  static std::map<std::string, SpritePtr, std::less<>> made;
  std::lock_guard lock(mutex);
  auto found = made.find(shapeText);
  if (found != made.end()) return found->second;
  SpritePtr sprite = make(shapeText);
  if (sprite) made.emplace(std::string(shapeText), sprite);
  return sprite;
}

}  // namespace quilmera::platform
