#include "gif/palette_refinement.h"

#include <algorithm>
#include <array>

#include "gif/palette_index.h"

namespace quilmera::gif {
namespace {

// Each colour's nearest entry; `hinted`: colourIndex holds the entries of
// the palette before it moved, near the new nearest as a rule.
void assign(const Palette& palette, const ColourHistogram& histogram, std::vector<std::uint8_t>& colourIndex,
            bool hinted) {
  const PaletteIndex index(palette);
  const auto& colours = histogram.colours();
  for (std::size_t i = 0; i < colours.size(); ++i)
    colourIndex[i] = hinted ? index.nearest(colours[i].r, colours[i].g, colours[i].b, colourIndex[i])
                            : index.nearest(colours[i].r, colours[i].g, colours[i].b);
}

// Entries that nothing maps to are wasted: each takes one of the colours
// that cost the picture most (occurrences times squared error), so rare but
// distinct colours (a mouth, an outline) get an entry of their own.
void giveUnusedToWorstColours(const std::vector<int>& unused, const std::vector<ColourHistogram::Colour>& colours,
                              MappedPalette& mapped) {
  if (unused.empty()) return;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> costs;  // (cost, colour)
  costs.reserve(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint8_t* e = &mapped.palette[mapped.colourIndex[i] * 3];
    const int dr = e[0] - colours[i].r, dg = e[1] - colours[i].g, db = e[2] - colours[i].b;
    // A colour off by (3, 4, 0) that occurs 10 times costs 25 * 10 = 250. The squared sum is at
    // most 195075, which fits an int, and is widened before the count multiplies it.
    const std::uint64_t cost = static_cast<std::uint64_t>(dr * dr + dg * dg + db * db) * colours[i].count;
    // Colours already matched exactly are left out, so spare entries may stay as they were.
    if (cost > 0) costs.emplace_back(cost, static_cast<std::uint32_t>(i));
  }
  const std::size_t n = std::min(unused.size(), costs.size());
  std::partial_sort(costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(n), costs.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t k = 0; k < n; ++k) {
    const auto& c = colours[costs[k].second];
    std::uint8_t* e = &mapped.palette[unused[k] * 3];
    e[0] = c.r, e[1] = c.g, e[2] = c.b;
  }
}

}  // namespace

MappedPalette refineAndMap(const Palette& learned, const ColourHistogram& histogram, int rounds) {
  MappedPalette out{learned, std::vector<std::uint8_t>(histogram.colours().size())};
  const auto& colours = histogram.colours();
  assign(out.palette, histogram, out.colourIndex, false);
  for (int round = 0; round < rounds; ++round) {
    std::array<std::uint64_t, kPaletteSize * 3> sums{};
    std::array<std::uint64_t, kPaletteSize> weights{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const int e = out.colourIndex[i];
      const std::uint64_t n = colours[i].count;
      sums[e * 3] += n * colours[i].r;
      sums[e * 3 + 1] += n * colours[i].g;
      sums[e * 3 + 2] += n * colours[i].b;
      weights[e] += n;
    }
    std::vector<int> unused;
    for (int e = 0; e < kPaletteSize; ++e) {
      if (weights[e] == 0) {
        unused.push_back(e);
        continue;
      }
      for (int c = 0; c < 3; ++c)
        out.palette[e * 3 + c] = static_cast<std::uint8_t>((sums[e * 3 + c] + weights[e] / 2) / weights[e]);
    }
    giveUnusedToWorstColours(unused, colours, out);
    assign(out.palette, histogram, out.colourIndex, true);
  }
  return out;
}

}  // namespace quilmera::gif
