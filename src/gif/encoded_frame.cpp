/*
 * Finds the part of a frame that changed, and turns a rectangle of a frame into a palette and
 * compressed indices. encodeFrame copies the rectangle out, learns a palette from those pixels,
 * refines it against their histogram and then finds each pixel's index through the number of its
 * colour. The two functions share no state: the caller carries the rectangle from one to the
 * other.
 */
#include "gif/encoded_frame.h"

#include <cstring>

#include "gif/colour_histogram.h"
#include "gif/lzw.h"
#include "gif/palette_refinement.h"

namespace quilmera::gif {
namespace {

constexpr std::uint32_t kColour = 0x00ffffffu;  // alpha does not count

bool rowDiffers(const std::uint32_t* a, const std::uint32_t* b, int width) {
  for (int x = 0; x < width; ++x)
    if ((a[x] ^ b[x]) & kColour) return true;
  return false;
}

}  // namespace

// Both frames must have the same size, because rows of `previous` are located with the width of
// `frame`.
Rect changedRect(const Frame& previous, const Frame& frame) {
  const int w = frame.width;
  auto row = [&](const Frame& f, int y) { return f.pixels.data() + static_cast<std::size_t>(y) * w; };
  int top = 0;
  while (top < frame.height && !rowDiffers(row(previous, top), row(frame, top), w)) ++top;
  if (top == frame.height) return {0, 0, 1, 1};
  // Row `top` is known to differ, so this scan ends there at the latest and needs no bounds check.
  int bottom = frame.height - 1;
  while (!rowDiffers(row(previous, bottom), row(frame, bottom), w)) --bottom;
  // Each row can only widen the span. With 10 columns and changes at 3 and 7, left drops from 9 to
  // 3, right rises from 0 to 7, and the width is 5.
  int left = w - 1, right = 0;
  for (int y = top; y <= bottom; ++y) {
    const std::uint32_t* a = row(previous, y);
    const std::uint32_t* b = row(frame, y);
    for (int x = 0; x < left; ++x) {
      if ((a[x] ^ b[x]) & kColour) {
        left = x;
        break;
      }
    }
    for (int x = w - 1; x > right; --x) {
      if ((a[x] ^ b[x]) & kColour) {
        right = x;
        break;
      }
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

EncodedFrame encodeFrame(const Frame& frame, const Rect& rect, int quality) {
  // The rectangle's pixels, contiguous.
  const std::size_t count = static_cast<std::size_t>(rect.width) * rect.height;
  std::vector<std::uint32_t> pixels(count);
  for (int y = 0; y < rect.height; ++y) {
    std::memcpy(&pixels[static_cast<std::size_t>(y) * rect.width],
                &frame.pixels[static_cast<std::size_t>(rect.y + y) * frame.width + rect.x],
                static_cast<std::size_t>(rect.width) * 4);
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
  const ColourHistogram histogram(bytes, count);
  const MappedPalette mapped = refineAndMap(NeuQuant(bytes, count, quality).palette(), histogram, kRefinementRounds);
  std::vector<std::uint8_t> indices(count);
  const auto& pixelColours = histogram.pixelColours();
  for (std::size_t i = 0; i < count; ++i) indices[i] = mapped.colourIndex[pixelColours[i]];
  EncodedFrame encoded{rect, mapped.palette, {}};
  encoded.imageData.reserve(count + count / 2 + 64);
  appendLzwImageData(indices.data(), count, encoded.imageData);
  return encoded;
}

}  // namespace quilmera::gif
