// A frame to encode: width × height pixels, each a 32-bit colour whose bytes
// in memory are red, green, blue, alpha (the layout of an RGBA bitmap), rows
// top to bottom. Alpha is ignored: GIF frames here are opaque.
#pragma once

#include <cstdint>
#include <vector>

namespace quilmera::gif {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height

  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels.data()); }
};

}  // namespace quilmera::gif
