#include "gif/encoded_frame.h"

#include "gif/lzw.h"

namespace quilmera::gif {

EncodedFrame encodeFrame(const Frame& frame, int quality) {
  std::size_t count = frame.pixels.size();
  NeuQuant quantiser(frame.bytes(), count, quality);
  std::vector<std::uint8_t> indices(count);
  quantiser.map(frame.bytes(), count, indices.data());
  EncodedFrame encoded;
  encoded.palette = quantiser.palette();
  encoded.imageData.reserve(count + count / 2 + 64);
  appendLzwImageData(indices.data(), count, encoded.imageData);
  return encoded;
}

}  // namespace quilmera::gif
