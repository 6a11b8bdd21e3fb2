// The single source of random numbers for every draw of the app. Seeded once
// (by --seed, else from the time), so a seeded run draws the same sequence on
// every machine: the generator and the mapping to ranges are our own, not the
// standard library's implementation-defined distributions.
#pragma once

#include <cstdint>

namespace quilmera::platform {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) { reseed(seed); }

  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  // A uniform integer in [a, b); `a` when the range is empty.
  int range(int a, int b);
  // A uniform float in [a, b); `a` when the range is empty.
  float range(float a, float b);
  // A uniform float in [0, 1).
  float unit();

 private:
  std::uint64_t next();

  std::uint64_t seed_ = 0;
  std::uint64_t state_[4] = {};
};

// A seed taken from the time, for runs without --seed.
std::uint64_t seedFromTime();

}  // namespace quilmera::platform
