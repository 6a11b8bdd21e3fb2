// Area-average downscaling, separable: each source row is reduced across once
// per output row it covers, then rows are blended by their vertical coverage.
#include "platform/engine/render/bitmap_scaling.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace quilmera::platform {

namespace {

// The source pixels under one output pixel along an axis, with their coverage.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Span> spans(int sourceLength, int targetLength) {
  std::vector<Span> out(static_cast<std::size_t>(targetLength));
  const double step = static_cast<double>(sourceLength) / targetLength;
  for (int i = 0; i < targetLength; ++i) {
    const double from = i * step;
    const double to = std::min<double>(sourceLength, (i + 1) * step);
    Span& s = out[static_cast<std::size_t>(i)];
    s.first = static_cast<int>(from);
    for (int p = s.first; p < to; ++p) {
      const double covered = std::min<double>(p + 1, to) - std::max<double>(p, from);
      s.weights.push_back(static_cast<float>(covered));
    }
  }
  return out;
}

// One source row reduced across into premultiplied sums (r·a, g·a, b·a, a).
void reduceRow(const Bitmap& source, int y, const std::vector<Span>& across, std::vector<float>& out) {
  const std::uint8_t* row = source.pixel(0, y);
  for (std::size_t x = 0; x < across.size(); ++x) {
    float r = 0, g = 0, b = 0, a = 0;
    const Span& s = across[x];
    for (std::size_t k = 0; k < s.weights.size(); ++k) {
      const std::uint8_t* p = row + (static_cast<std::size_t>(s.first) + k) * 4;
      const float wa = s.weights[k] * p[3];
      r += wa * p[0];
      g += wa * p[1];
      b += wa * p[2];
      a += wa;
    }
    float* o = &out[x * 4];
    o[0] = r, o[1] = g, o[2] = b, o[3] = a;
  }
}

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

PixelSize fittedSize(int width, int height, int maxSide) {
  if (width <= maxSide && height <= maxSide) return {width, height};
  const double scale = static_cast<double>(maxSide) / std::max(width, height);
  return {std::clamp(static_cast<int>(std::lround(width * scale)), 1, maxSide),
          std::clamp(static_cast<int>(std::lround(height * scale)), 1, maxSide)};
}

Bitmap downscaled(const Bitmap& source, PixelSize size) {
  assert(size.width > 0 && size.height > 0 && size.width <= source.width && size.height <= source.height);
  if (size.width == source.width && size.height == source.height) return source;
  const std::vector<Span> across = spans(source.width, size.width);
  const std::vector<Span> down = spans(source.height, size.height);
  // Coverage of one output pixel in source pixels; its alpha is the mean alpha.
  const float area = static_cast<float>(source.width) / size.width * source.height / size.height;

  Bitmap out(size.width, size.height);
  std::vector<float> reduced(static_cast<std::size_t>(size.width) * 4);
  std::vector<float> sum(reduced.size());
  for (int y = 0; y < size.height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    const Span& s = down[static_cast<std::size_t>(y)];
    for (std::size_t k = 0; k < s.weights.size(); ++k) {
      reduceRow(source, s.first + static_cast<int>(k), across, reduced);
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += s.weights[k] * reduced[i];
    }
    for (int x = 0; x < size.width; ++x) {
      const float* p = &sum[static_cast<std::size_t>(x) * 4];
      std::uint8_t* o = out.pixel(x, y);
      if (p[3] <= 0) continue;  // fully transparent: stays 0 0 0 0
      o[0] = channel(p[0] / p[3]);
      o[1] = channel(p[1] / p[3]);
      o[2] = channel(p[2] / p[3]);
      o[3] = channel(p[3] / area);
    }
  }
  return out;
}

}  // namespace quilmera::platform
