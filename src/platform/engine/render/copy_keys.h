// The keys the renderer's copy caches keep copies under: scaled, bordered
// and turned copies of a sprite, and masked copies of a picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct SDL_Surface;

namespace quilmera::platform {

// A cached copy of a sprite: scaled to w × h (upright, maybe flipped), or
// for drawing through an affine map its picture halved `w` times in a
// transparent border (Bordered), or that picture already turned through the
// map `turn` (Turned: its linear part and the fractions of its translation).
struct ImageKey {
  enum Kind : std::uint8_t { Scaled, Bordered, Turned } kind = Scaled;
  unsigned long long sprite;
  int w, h;
  std::uint32_t tint;
  bool flipX = false, flipY = false;
  float turn[6] = {};
  bool operator==(const ImageKey&) const = default;
};
struct ImageKeyHash {
  std::size_t operator()(const ImageKey& k) const {
    std::size_t h = std::hash<unsigned long long>()(k.sprite);
    h ^= std::hash<long long>()((static_cast<long long>(k.w) << 32) ^ k.h) + 0x9e3779b97f4a7c15ULL + (h << 6);
    h ^= std::hash<std::uint32_t>()(k.tint) + (h << 6) + (k.flipX ? 1 : 0) + (k.flipY ? 2 : 0) + (k.kind << 2);
    for (float f : k.turn) h ^= std::hash<float>()(f) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
};

// A masked copy is made once per picture, mask and their offset on the frame.
struct MaskedKey {
  const SDL_Surface* picture;
  const SDL_Surface* mask;
  int dx, dy;
  bool inverted;
  bool operator==(const MaskedKey&) const = default;
};
struct MaskedKeyHash {
  std::size_t operator()(const MaskedKey& k) const {
    std::size_t h = std::hash<const void*>()(k.picture) * 31 + std::hash<const void*>()(k.mask);
    return h ^ (std::hash<long long>()((static_cast<long long>(k.dx) << 32) ^ static_cast<unsigned>(k.dy)) << 1) ^
           (k.inverted ? 0x9e3779b9u : 0);
  }
};

// A tint's four bytes as one key word.
inline std::uint32_t packTint(const std::uint8_t tint[4]) {
  return (std::uint32_t(tint[0]) << 24) | (std::uint32_t(tint[1]) << 16) | (std::uint32_t(tint[2]) << 8) | tint[3];
}

}  // namespace quilmera::platform
