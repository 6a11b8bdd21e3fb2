/*
 * Pins the reward arithmetic without a scene: a draw number picks a coin amount, and a stored tick
 * count with a wait length gives the seconds left and their text. Both edges of each coin range
 * are listed, so a shifted limit fails here.
 */
#include <gtest/gtest.h>

#include "rewards/prize_table.h"
#include "rewards/wait_time.h"

namespace quilmera::rewards {
namespace {

TEST(PrizeTable, CoinsPerDraw) {
  const std::pair<int, int> cases[] = {{1, 10}, {50, 10}, {51, 15}, {70, 15}, {71, 30}, {95, 30}, {96, 40}, {99, 40}};
  for (auto [r, coins] : cases) EXPECT_EQ(coinsForDraw(r), coins) << "r = " << r;
  EXPECT_EQ(kFirstDraw, 1);
  EXPECT_EQ(kDrawEnd, 100);  // 100 itself is never drawn
}

TEST(WaitTime, CountdownText) {
  // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds: the fraction is cut, not rounded.
  const std::pair<float, const char*> cases[] = {
      {3725.9f, "1H02m05s"}, {86399.9f, "23H59m59s"}, {18187.0f, "5H03m07s"}, {59.0f, "0H00m59s"}, {0.4f, "0H00m00s"}};
  for (auto [x, text] : cases) EXPECT_EQ(countdownText(x), text) << x;
}

TEST(WaitTime, SecondsLeftFromStoredTicks) {
  const platform::Ticks start = 638000000000000000ull;
  const platform::Ticks second = platform::kTicksPerSecond;
  EXPECT_FLOAT_EQ(secondsLeft(start, start, kDayInMs), 86400.0f);
  EXPECT_FLOAT_EQ(secondsLeft(start + 3600 * second, start, kDayInMs), 82800.0f);
  // Checked one second to either side of the 86400, not at the exact moment.
  EXPECT_FALSE(waitOver(start + 86399 * second, start, kDayInMs));
  EXPECT_TRUE(waitOver(start + 86401 * second, start, kDayInMs));
  // Never opened: 0 is long ago.
  EXPECT_TRUE(waitOver(start, 0, kDayInMs));
}

TEST(WaitTime, ParsesStoredTimes) {
  EXPECT_EQ(parseTicks("0"), platform::Ticks{0});
  EXPECT_EQ(parseTicks("638000000000000000"), platform::Ticks{638000000000000000ull});
  // Spaces are not trimmed, and the last text exceeds 64 bits.
  for (const char* bad : {"", "-1", "12a", " 12", "1e9", "99999999999999999999999"})
    EXPECT_FALSE(parseTicks(bad)) << bad;
}

}  // namespace
}  // namespace quilmera::rewards
