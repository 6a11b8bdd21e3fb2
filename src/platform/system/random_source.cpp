// xoshiro256** seeded through splitmix64, with unbiased range reduction.
#include "platform/system/random_source.h"

#include <chrono>

namespace quilmera::platform {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomSource::reseed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  // splitmix moves x on at each call, so the four words come from different inputs. Even seed 0
  // gives a state that is not all zero, which next() could never leave.
  for (auto& word : state_) word = splitmix(x);
}

std::uint64_t RandomSource::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int RandomSource::range(int a, int b) {
  if (b <= a) return a;
  // Widened before subtracting, since b - a can overflow an int. The check above makes span at
  // least 1, so the remainders are defined.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // With a span of 10 the limit is 2^64 - 6: the top six draws are thrown back, and each remainder
  // stays equally frequent.
  std::uint64_t draw;
  do {
    draw = next();
  } while (draw >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(draw % span));
}

float RandomSource::unit() {
  // 24 random bits: every value is exact in a float and below 1.
  return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

float RandomSource::range(float a, float b) {
  // Written as a negation so that a NaN bound also returns a.
  if (!(b > a)) return a;
  const float value = a + (b - a) * unit();
  // Rounding in the sum can land on b itself, which the half-open range excludes.
  return value < b ? value : a;
}

std::uint64_t seedFromTime() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace quilmera::platform
