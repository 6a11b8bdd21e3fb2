#include "gif/palette_index.h"

#include <algorithm>
#include <climits>

namespace quilmera::gif {

PaletteIndex::PaletteIndex(const Palette& palette) {
  for (int i = 0; i < kPaletteSize; ++i) {
    sorted_[i] = {palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2], static_cast<std::uint8_t>(i)};
  }
  byIndex_ = sorted_;
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Entry& x, const Entry& y) { return x.g < y.g; });
  // Per green value: the first entry of that green or above (a middle one
  // when several share it), so both walks start next to the best.
  int at = 0;
  for (int g = 0; g < 256; ++g) {
    while (at < kPaletteSize && sorted_[at].g < g) ++at;
    int end = at;
    while (end < kPaletteSize && sorted_[end].g == g) ++end;
    greenStart_[g] = static_cast<std::uint8_t>(std::min(end > at ? (at + end - 1) / 2 : at, kPaletteSize - 1));
  }
}

std::uint8_t PaletteIndex::nearest(int r, int g, int b) const { return search(r, g, b, INT_MAX, 0); }

std::uint8_t PaletteIndex::nearest(int r, int g, int b, std::uint8_t hint) const {
  // One above the hint's distance: an entry as near that the walk meets
  // first still wins, so the answer is the plain search's own.
  const Entry& e = byIndex_[hint];
  return search(r, g, b, (e.r - r) * (e.r - r) + (e.g - g) * (e.g - g) + (e.b - b) * (e.b - b) + 1, hint);
}

std::uint8_t PaletteIndex::search(int r, int g, int b, int bestD, int best) const {
  int up = greenStart_[g];
  int down = up - 1;
  auto consider = [&](const Entry& e, int dg) {
    int d = dg * dg + (e.r - r) * (e.r - r);
    if (d < bestD) {
      d += (e.b - b) * (e.b - b);
      if (d < bestD) bestD = d, best = e.index;
    }
  };
  while (up < kPaletteSize || down >= 0) {
    if (up < kPaletteSize) {
      const int dg = sorted_[up].g - g;
      if (dg * dg >= bestD) {
        up = kPaletteSize;
      } else {
        consider(sorted_[up++], dg);
      }
    }
    if (down >= 0) {
      const int dg = g - sorted_[down].g;
      if (dg * dg >= bestD) {
        down = -1;
      } else {
        consider(sorted_[down--], dg);
      }
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace quilmera::gif
