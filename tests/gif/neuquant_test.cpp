#include "gif/neuquant.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace quilmera::gif {
namespace {

std::vector<std::uint8_t> noisyGradient(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool noise = x > width / 2;
      rgba.push_back(noise ? random() % 256 : x * 255 / width);
      rgba.push_back(noise ? random() % 256 : y * 255 / height);
      rgba.push_back(noise ? random() % 256 : 90);
      rgba.push_back(255);
    }
  }
  return rgba;
}

int distance(const Palette& palette, int index, int r, int g, int b) {
  return std::abs(palette[index * 3] - r) + std::abs(palette[index * 3 + 1] - g) + std::abs(palette[index * 3 + 2] - b);
}

// The sorted-index search must find what a scan of the whole palette finds.
TEST(NeuQuant, NearestMatchesAFullScanOfThePalette) {
  for (int quality : {1, 15, 100}) {
    auto rgba = noisyGradient(120, 90, quality);
    NeuQuant quant(rgba.data(), rgba.size() / 4, quality);
    std::mt19937 random(7);
    for (int n = 0; n < 5000; ++n) {
      int r = random() % 256, g = random() % 256, b = random() % 256;
      int best = 1 << 30;
      for (int i = 0; i < kPaletteSize; ++i) best = std::min(best, distance(quant.palette(), i, r, g, b));
      ASSERT_EQ(distance(quant.palette(), quant.nearest(r, g, b), r, g, b), best) << r << " " << g << " " << b;
    }
  }
}

TEST(NeuQuant, MapGivesTheNearestOfEveryPixel) {
  auto rgba = noisyGradient(64, 64, 3);
  std::size_t count = rgba.size() / 4;
  NeuQuant quant(rgba.data(), count, 10);
  std::vector<std::uint8_t> indices(count);
  quant.map(rgba.data(), count, indices.data());
  for (std::size_t i = 0; i < count; ++i)
    ASSERT_EQ(indices[i], quant.nearest(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2])) << i;
}

// A picture of a few flat colours keeps them (within rounding).
TEST(NeuQuant, FewColoursAreLearnedClosely) {
  const std::uint8_t colours[][3] = {{250, 20, 30}, {10, 200, 40}, {30, 40, 220}, {255, 255, 255}, {0, 0, 0}};
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 20000; ++i) {
    const auto& c = colours[(i / 37) % 5];
    rgba.insert(rgba.end(), {c[0], c[1], c[2], 255});
  }
  NeuQuant quant(rgba.data(), rgba.size() / 4, 1);
  for (const auto& c : colours) EXPECT_LE(distance(quant.palette(), quant.nearest(c[0], c[1], c[2]), c[0], c[1], c[2]), 6);
}

TEST(NeuQuant, QualityIsClampedAndTinyPicturesWork) {
  auto rgba = noisyGradient(80, 60, 5);
  std::size_t count = rgba.size() / 4;
  EXPECT_EQ(NeuQuant(rgba.data(), count, 0).palette(), NeuQuant(rgba.data(), count, 1).palette());
  EXPECT_EQ(NeuQuant(rgba.data(), count, 1000).palette(), NeuQuant(rgba.data(), count, 100).palette());
  NeuQuant one(rgba.data(), 1, 15);
  EXPECT_LE(distance(one.palette(), one.nearest(rgba[0], rgba[1], rgba[2]), rgba[0], rgba[1], rgba[2]), 3);
}

}  // namespace
}  // namespace quilmera::gif
