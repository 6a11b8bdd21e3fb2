// GIF89a encoder: a sequence of equally sized frames into an animated GIF.
// The first frame's palette is the global colour table, every later frame
// carries its own; the loop extension follows the first palette unless
// `repeat` is -1. Frames may be quantised and compressed on a small pool of
// worker threads; they are written and reported strictly in frame order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "gif/frame.h"

namespace quilmera::gif {

struct EncoderOptions {
  int repeat = 0;    // 0 loops for ever, -1 plays once, n loops n times
  int quality = 15;  // NeuQuant sampling factor, clamped to 1..100
  int delay = 7;     // hundredths of a second per frame
  int workers = 1;   // threads that encode frames; 1 encodes on the caller's thread
};

// Called on the caller's thread after frame `index` of `count` is written.
using FrameWritten = std::function<void(std::size_t index, std::size_t count)>;

// The bytes of the whole GIF. Frames must be non-empty and of one size
// (std::invalid_argument otherwise).
std::vector<std::uint8_t> encodeGif(const std::vector<Frame>& frames, const EncoderOptions& options,
                                    const FrameWritten& written = {});

}  // namespace quilmera::gif
