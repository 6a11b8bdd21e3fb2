// One frame turned into GIF material: its own 256-colour palette and the
// LZW image data of its indices. Frames are independent, so several can be
// made at once on different threads.
#pragma once

#include <cstdint>
#include <vector>

#include "gif/frame.h"
#include "gif/neuquant.h"

namespace quilmera::gif {

struct EncodedFrame {
  Palette palette{};
  std::vector<std::uint8_t> imageData;  // minimum code size, sub-blocks, terminator
};

// Quantises with NeuQuant at the sampling factor `quality` (no dithering)
// and compresses the indices.
EncodedFrame encodeFrame(const Frame& frame, int quality);

}  // namespace quilmera::gif
