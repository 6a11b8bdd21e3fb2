// NeuQuant: colour quantisation by a self-organising Kohonen network of 256
// neurons, after Dekker ("Kohonen neural networks for optimal colour
// quantization", 1994). The network learns from every `quality`-th pixel
// (sampled with a prime step, so all regions are seen), then an index sorted
// on green finds the nearest palette entry of any colour quickly.
#pragma once

#include <array>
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
  // Palette index nearest to the colour (sum of channel differences).
  std::uint8_t nearest(int r, int g, int b) const;
  // The nearest palette index of each of `count` RGBA pixels, into out.
  // Frames repeat few colours, so recent answers are remembered.
  void map(const std::uint8_t* rgba, std::size_t count, std::uint8_t* out) const;

 private:
  struct Neuron {
    int r, g, b, index;
  };
  void learn(const std::uint8_t* rgba, std::size_t count, int quality);
  void buildIndex();

  std::array<Neuron, kPaletteSize> sorted_;  // neurons sorted on green
  std::array<int, 256> greenStart_;          // first neuron to look at per green value
  Palette palette_{};
};

}  // namespace quilmera::gif
