// NeuQuant: colour quantisation by a self-organising Kohonen network of 256
// neurons, after Dekker ("Kohonen neural networks for optimal colour
// quantization", 1994). The network learns from every `quality`-th pixel
// (sampled with a prime step, so all regions are seen); its neurons are the
// palette.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quilmera::gif {

constexpr int kPaletteSize = 256;
using Palette = std::array<std::uint8_t, kPaletteSize * 3>;  // r, g, b per entry

class NeuQuant {
 public:
  // Learns a palette from `count` RGBA pixels; quality is the sampling factor
  // (1 = every pixel, best; 100 fastest), clamped to 1..100.
  NeuQuant(const std::uint8_t* rgba, std::size_t count, int quality);

  const Palette& palette() const { return palette_; }

 private:
  Palette palette_{};
};

}  // namespace quilmera::gif
