// Bilinear reads of a frame rectangle, in 8-bit fixed point: red and blue are
// filtered together in one 32-bit word, green beside them.
#include "platform/engine/render/screen_read.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/render/bitmap.h"

namespace quilmera::platform {
namespace {

// Where one output column (or row) samples the frame: two neighbours and the
// weight of the second, 0..256. A neighbour off the frame is -1.
struct Tap {
  int first, second;
  std::uint32_t weight;
};

// `count` samples over [start, start + length) of a frame axis `size` long.
std::vector<Tap> tapsAlong(int start, int length, int count, int size) {
  std::vector<Tap> taps(static_cast<std::size_t>(count));
  const double step = static_cast<double>(length) / count;
  const double last = start + length - 1;
  for (int i = 0; i < count; ++i) {
    const double at = std::clamp(start + (i + 0.5) * step - 0.5, static_cast<double>(start), last);
    const int first = static_cast<int>(std::floor(at));
    const int second = std::min(first + 1, static_cast<int>(last));
    const auto weight = static_cast<std::uint32_t>(std::lround((at - first) * 256));
    auto onFrame = [size](int p) { return p >= 0 && p < size ? p : -1; };
    taps[static_cast<std::size_t>(i)] = Tap{onFrame(first), onFrame(second), weight};
  }
  return taps;
}

std::uint32_t at(const std::uint32_t* row, int x) { return row && x >= 0 ? row[x] : 0; }

// a + (b - a) * w / 256 per 8-bit lane of red-and-blue (mask 0x00FF00FF) or green.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w, std::uint32_t mask) {
  return ((a & mask) * (256 - w) + (b & mask) * w) >> 8 & mask;
}

std::uint32_t mixPixel(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  return mix(a, b, w, 0x00FF00FF) | (mix(a >> 8, b >> 8, w, 0xFF) << 8);
}

}  // namespace

void readScaled(const SDL_Surface& frame, int x, int y, int w, int h, Bitmap& into) {
  if (w <= 0 || h <= 0 || into.empty()) return;
  const std::vector<Tap> columns = tapsAlong(x, w, into.width, frame.w);
  // Frame rows run top to bottom; the rect's top row is frame.h - (y + h).
  const std::vector<Tap> rows = tapsAlong(frame.h - (y + h), h, into.height, frame.h);
  auto rowOf = [&frame](int fy) -> const std::uint32_t* {
    if (fy < 0) return nullptr;
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame.pixels) +
                                                  static_cast<std::ptrdiff_t>(fy) * frame.pitch);
  };
  for (int oy = 0; oy < into.height; ++oy) {
    const Tap& r = rows[static_cast<std::size_t>(oy)];
    const std::uint32_t* upper = rowOf(r.first);
    const std::uint32_t* lower = rowOf(r.second);
    std::uint8_t* out = into.pixel(0, oy);
    for (const Tap& c : columns) {
      const std::uint32_t top = mixPixel(at(upper, c.first), at(upper, c.second), c.weight);
      const std::uint32_t bottom = mixPixel(at(lower, c.first), at(lower, c.second), c.weight);
      const std::uint32_t p = mixPixel(top, bottom, r.weight);
      out[0] = static_cast<std::uint8_t>(p >> 16);
      out[1] = static_cast<std::uint8_t>(p >> 8);
      out[2] = static_cast<std::uint8_t>(p);
      out[3] = 255;
      out += 4;
    }
  }
}

}  // namespace quilmera::platform
