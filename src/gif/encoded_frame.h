// One frame turned into GIF material: the rectangle of the screen it redraws,
// its own 256-colour palette and the LZW image data of its indices. A frame
// redraws only the part that changed since the frame before (the rest stays
// on the screen as it was drawn); frames are independent of one another's
// encoding, so several can be made at once on different threads.
#pragma once

#include <cstdint>
#include <vector>

#include "gif/frame.h"
#include "gif/neuquant.h"

namespace quilmera::gif {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;  // from the top-left corner
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct EncodedFrame {
  Rect rect;
  Palette palette{};
  std::vector<std::uint8_t> imageData;  // minimum code size, sub-blocks, terminator
};

// Rounds of palette refinement after NeuQuant's learning.
constexpr int kRefinementRounds = 4;

// The smallest rectangle holding every pixel of `frame` whose colour differs
// from `previous`; one pixel when none does (an image cannot be empty).
Rect changedRect(const Frame& previous, const Frame& frame);

// Quantises the rectangle of the frame with NeuQuant at the sampling factor
// `quality`, refines the palette on its colours, maps each pixel to its
// nearest entry (no dithering) and compresses the indices.
EncodedFrame encodeFrame(const Frame& frame, const Rect& rect, int quality);

}  // namespace quilmera::gif
