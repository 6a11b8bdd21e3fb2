// Rasterising the built-in shapes with soft (anti-aliased) edges.
#include "platform/scenes/builtin_sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "platform/engine/bitmap.h"

namespace quilmera::platform {
namespace {

// Coverage of a pixel by a rounded rectangle, from its signed distance.
Bitmap roundedRect(int w, int h, float radius) {
  Bitmap bitmap(w, h);
  radius = std::min({radius, w / 2.0f, h / 2.0f});
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float qx = std::fabs(px - w / 2.0f) - (w / 2.0f - radius);
      const float qy = std::fabs(py - h / 2.0f) - (h / 2.0f - radius);
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
      const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
      std::uint8_t* p = bitmap.pixel(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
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
  return Sprite::fromBitmap(std::string(shapeText), roundedRect(w, h, radius));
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
