/*
 * Numbers the distinct colours of an RGBA buffer in order of first appearance, in one pass over a
 * hash table that lives only as long as the constructor runs.
 */
#include "gif/colour_histogram.h"

#include <algorithm>
#include <bit>

namespace quilmera::gif {

ColourHistogram::ColourHistogram(const std::uint8_t* rgba, std::size_t count) : pixelColours_(count) {
  // Open addressing on the 24-bit colour; a table at most half full.
  const std::size_t size = std::bit_ceil(std::max<std::size_t>(count * 2, 64));
  // The product's top bits pick the slot: 100 pixels give a size of 256 and a shift of 56, which
  // leaves 8 bits.
  const int shift = 64 - std::countr_zero(size);
  std::vector<std::uint32_t> keys(size, ~0u);  // no 24-bit colour has its top byte set
  std::vector<std::uint32_t> ids(size);
  std::uint32_t lastKey = ~0u;
  std::uint32_t lastId = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = rgba + i * 4;
    const std::uint32_t key = p[0] | (p[1] << 8) | (p[2] << 16);
    // A run of one colour skips the lookup; the first pixel can't, since no key equals ~0u.
    if (key != lastKey) {
      std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
      while (keys[slot] != key && keys[slot] != ~0u) slot = (slot + 1) & (size - 1);
      if (keys[slot] == ~0u) {
        keys[slot] = key;
        ids[slot] = static_cast<std::uint32_t>(colours_.size());
        colours_.push_back({p[0], p[1], p[2], 0});
      }
      lastKey = key;
      lastId = ids[slot];
    }
    ++colours_[lastId].count;
    pixelColours_[i] = lastId;
  }
}

}  // namespace quilmera::gif
