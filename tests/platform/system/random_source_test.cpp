// The seeded random source: repeatable, inside its half-open ranges, even.
#include "platform/system/random_source.h"

#include <gtest/gtest.h>

#include <array>

namespace quilmera::platform {
namespace {

TEST(RandomSource, SameSeedSameSequence) {
  RandomSource a(42), b(42), c(43);
  bool differs = false;
  // Both equal seeds draw once in each round, which keeps them in step. The third source may agree
  // now and then; one difference is enough.
  for (int i = 0; i < 100; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomSource, IntegersStayInTheHalfOpenRangeAndCoverIt) {
  RandomSource source(7);
  std::array<int, 5> seen{};
  for (int i = 0; i < 5000; ++i) {
    const int x = source.range(-2, 3);
    ASSERT_GE(x, -2);
    ASSERT_LT(x, 3);
    ++seen[x + 2];
  }
  // 5000 draws over five values give about 1000 each. The standard deviation is near 28, so 150
  // leaves ample room.
  for (int count : seen) EXPECT_NEAR(count, 1000, 150);
  // Empty and reversed ranges yield the lower bound.
  EXPECT_EQ(source.range(4, 4), 4);
  EXPECT_EQ(source.range(5, 1), 5);
}

TEST(RandomSource, FloatsStayBelowTheirUpperBound) {
  RandomSource source(9);
  for (int i = 0; i < 10000; ++i) {
    const float x = source.range(0.25f, 0.5f);
    ASSERT_GE(x, 0.25f);
    // Rounding in float arithmetic can land exactly on the upper bound, hence the many draws.
    ASSERT_LT(x, 0.5f);
  }
  EXPECT_EQ(source.range(1.0f, 1.0f), 1.0f);
}

}  // namespace
}  // namespace quilmera::platform
