/*
 * Checks the steps that reduce a true-colour frame to a palette, and the search for what changed
 * between two frames. NeuQuant learns a palette from RGBA pixels, ColourHistogram gathers the same
 * pixels by colour, and refineAndMap takes both and returns an improved palette with an entry for
 * each colour. PaletteIndex answers nearest-colour queries on a finished palette and is compared
 * with a plain scan. The random input comes from fixed seeds, so a failure can be repeated.
 */
#include "gif/neuquant.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "gif/colour_histogram.h"
#include "gif/encoded_frame.h"
#include "gif/palette_index.h"
#include "gif/palette_refinement.h"

namespace quilmera::gif {
namespace {

// Gives both smooth and scattered colours: columns up to the middle hold a gradient with blue
// fixed at 90, the rest random bytes. For width 120, column 60 is the last smooth one, with red 60
// * 255 / 120 = 127.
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

// Squared distance to an entry, stored as three consecutive bytes. At most it is 3 * 255 * 255 =
// 195075, so int is enough.
int distance(const Palette& palette, int index, int r, int g, int b) {
  const int dr = palette[index * 3] - r, dg = palette[index * 3 + 1] - g, db = palette[index * 3 + 2] - b;
  return dr * dr + dg * dg + db * db;
}

// Returns the smallest distance and not the entry, because several entries can be equally near and
// the index may rightly pick another of them.
int nearestByScan(const Palette& palette, int r, int g, int b) {
  int best = 1 << 30;
  for (int i = 0; i < kPaletteSize; ++i) best = std::min(best, distance(palette, i, r, g, b));
  return best;
}

// The sorted-index search must find what a scan of the whole palette finds,
// on learned palettes and on random ones full of repeated greens; with a
// hint (any entry, near or far) it finds the very same entry.
TEST(PaletteIndex, NearestMatchesAFullScan) {
  std::vector<Palette> palettes;
  for (int quality : {1, 15, 100}) {
    auto rgba = noisyGradient(120, 90, quality);
    palettes.push_back(NeuQuant(rgba.data(), rgba.size() / 4, quality).palette());
  }
  std::mt19937 random(11);
  Palette crowded;
  // Each channel takes one of only eight values, 0, 32 and so on up to 224, so many entries share
  // a green and the search has to get through long runs of equal keys.
  for (auto& v : crowded) v = static_cast<std::uint8_t>(random() % 8 * 32);
  palettes.push_back(crowded);
  for (const Palette& palette : palettes) {
    const PaletteIndex index(palette);
    for (int n = 0; n < 5000; ++n) {
      int r = random() % 256, g = random() % 256, b = random() % 256;
      const int want = nearestByScan(palette, r, g, b);
      ASSERT_EQ(distance(palette, index.nearest(r, g, b), r, g, b), want) << r << " " << g << " " << b;
      const auto hint = static_cast<std::uint8_t>(random() % kPaletteSize);
      // Here the entries themselves are compared, which is stricter than the distance check: a
      // hint may not change which of several equally near entries wins.
      ASSERT_EQ(index.nearest(r, g, b, hint), index.nearest(r, g, b))
          << r << " " << g << " " << b << " hint " << int(hint);
    }
  }
}

TEST(NeuQuant, QualityIsClampedAndTinyPicturesWork) {
  auto rgba = noisyGradient(80, 60, 5);
  std::size_t count = rgba.size() / 4;
  // Qualities outside 1 to 100 must act as the nearer limit, so 0 gives the palette of 1, and 1000
  // that of 100.
  EXPECT_EQ(NeuQuant(rgba.data(), count, 0).palette(), NeuQuant(rgba.data(), count, 1).palette());
  EXPECT_EQ(NeuQuant(rgba.data(), count, 1000).palette(), NeuQuant(rgba.data(), count, 100).palette());
  const Palette one = NeuQuant(rgba.data(), 1, 15).palette();
  // A picture of one pixel must still teach the palette its colour. The limit of 12 allows an
  // error of 2 in each channel: 4 + 4 + 4.
  EXPECT_LE(nearestByScan(one, rgba[0], rgba[1], rgba[2]), 12);
}

TEST(ColourHistogram, CountsEveryPixelOnceAndNamesItsColour) {
  auto rgba = noisyGradient(64, 48, 2);
  const std::size_t count = rgba.size() / 4;
  const ColourHistogram histogram(rgba.data(), count);
  std::uint64_t total = 0;
  // The sum alone could hide a pixel counted under the wrong colour, so the loop below also
  // follows each pixel's index back to its colour.
  for (const auto& c : histogram.colours()) total += c.count;
  EXPECT_EQ(total, count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto& c = histogram.colours()[histogram.pixelColours()[i]];
    ASSERT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]}));
  }
}

// A frame of fewer colours than the palette holds comes out exact: entries
// nothing maps to go to the colours that cost most.
TEST(PaletteRefinement, FewColoursComeOutExact) {
  std::mt19937 random(3);
  std::vector<std::uint8_t> rgba;
  std::vector<std::array<std::uint8_t, 3>> colours(60);
  for (auto& c : colours)
    c = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
  // Every seventh pixel steps through all 60 colours, about 71 pixels for each, while the others
  // come in runs from the first four. The rare colours are the ones a palette learned from samples
  // may miss.
  for (int i = 0; i < 30000; ++i) {
    // Colours of very different frequency, the way a drawing has them.
    const auto& c = colours[i % 7 == 0 ? (i / 7) % 60 : (i / 53) % 4];
    rgba.insert(rgba.end(), {c[0], c[1], c[2], 255});
  }
  const ColourHistogram histogram(rgba.data(), rgba.size() / 4);
  const MappedPalette mapped =
      refineAndMap(NeuQuant(rgba.data(), rgba.size() / 4, 15).palette(), histogram, kRefinementRounds);
  // colourIndex runs parallel to the histogram's colours, so entry i is the palette entry for
  // colour i, and a distance of 0 means an exact match.
  for (std::size_t i = 0; i < histogram.colours().size(); ++i) {
    const auto& c = histogram.colours()[i];
    EXPECT_EQ(distance(mapped.palette, mapped.colourIndex[i], c.r, c.g, c.b), 0) << i;
  }
}

// The rectangle is x, y, width, height with both end pixels included: changes at (3, 2) and (7, 5)
// give width 7 - 3 + 1 = 5 and height 5 - 2 + 1 = 4. Equal frames give one pixel at the origin,
// not an empty rectangle.
TEST(ChangedRect, HoldsExactlyThePixelsThatChanged) {
  const Frame base{10, 8, std::vector<std::uint32_t>(80, 0xff102030u)};
  struct Case {
    std::vector<std::pair<int, int>> changed;  // x, y
    Rect rect;
  } cases[] = {
      {{}, {0, 0, 1, 1}},
      {{{0, 0}}, {0, 0, 1, 1}},
      {{{9, 7}}, {9, 7, 1, 1}},
      {{{3, 2}, {7, 5}}, {3, 2, 5, 4}},
      {{{8, 1}, {1, 6}}, {1, 1, 8, 6}},
  };
  for (const Case& c : cases) {
    Frame next = base;
    // Raises a single colour byte by one step, from 0x10 to 0x11, so even the smallest difference
    // has to count as a change.
    for (auto [x, y] : c.changed) next.pixels[y * 10 + x] = 0xff112030u;
    EXPECT_EQ(changedRect(base, next), c.rect) << c.changed.size();
  }
  Frame alphaOnly = base;
  // Were alpha compared, pixel 5 would yield {5, 0, 1, 1}; the expected result is the one for
  // equal frames.
  alphaOnly.pixels[5] = 0x00102030u;  // alpha is not drawn
  EXPECT_EQ(changedRect(base, alphaOnly), (Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace quilmera::gif
