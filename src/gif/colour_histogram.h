// The distinct colours of a frame with how often each occurs, and for every
// pixel which of them it is. Quantising and mapping then work per colour,
// not per pixel: frames of drawn pictures repeat few colours many times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quilmera::gif {

class ColourHistogram {
 public:
  struct Colour {
    std::uint8_t r, g, b;
    std::uint32_t count;
  };

  ColourHistogram(const std::uint8_t* rgba, std::size_t count);

  const std::vector<Colour>& colours() const { return colours_; }
  // For each pixel, its colour's position in colours().
  const std::vector<std::uint32_t>& pixelColours() const { return pixelColours_; }

 private:
  std::vector<Colour> colours_;
  std::vector<std::uint32_t> pixelColours_;
};

}  // namespace quilmera::gif
