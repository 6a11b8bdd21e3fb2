// The inverse-colour lookup of a palette: entries sorted on green, with the
// place to start for every green value, so the nearest entry (squared
// distance) is found by walking outwards from there and stopping on each
// side once the green difference alone is no better than the best so far.
// A hint (the entry a colour took before the palette last moved) starts the
// search at its distance, so the walk ends after a few entries.
#pragma once

#include <array>
#include <cstdint>

#include "gif/neuquant.h"

namespace quilmera::gif {

class PaletteIndex {
 public:
  explicit PaletteIndex(const Palette& palette);
  std::uint8_t nearest(int r, int g, int b) const;
  // The same entry, found sooner when the hint is near it.
  std::uint8_t nearest(int r, int g, int b, std::uint8_t hint) const;

 private:
  struct Entry {
    std::int16_t r, g, b;
    std::uint8_t index;
  };
  std::uint8_t search(int r, int g, int b, int bestD, int best) const;
  std::array<Entry, kPaletteSize> sorted_;
  std::array<Entry, kPaletteSize> byIndex_;
  std::array<std::uint8_t, 256> greenStart_;
};

}  // namespace quilmera::gif
