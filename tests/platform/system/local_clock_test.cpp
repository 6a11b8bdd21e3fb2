// Tick arithmetic of the local clock and its driven mode.
#include "platform/system/local_clock.h"

#include <gtest/gtest.h>

namespace quilmera::platform {
namespace {

// Ticks count from the first instant of year 1, so one day later is 86400 seconds' worth. Each row
// is checked in both directions, from text to ticks and back.
TEST(TickArithmetic, KnownDatesHaveTheirTickCounts) {
  struct Case {
    const char* iso;
    Ticks ticks;
  };
  const Case cases[] = {
      {"0001-01-01T00:00:00", 0},
      {"0001-01-02T00:00:00", 86400ull * kTicksPerSecond},
      {"1970-01-01T00:00:00", 621355968000000000ull},
      {"2000-02-29T12:30:15", 630874242150000000ull},
      {"9999-12-31T23:59:59", 3155378975990000000ull},
  };
  for (const Case& c : cases) {
    auto civil = parseIsoLocalTime(c.iso);
    ASSERT_TRUE(civil) << c.iso;
    EXPECT_EQ(ticksFromCivil(*civil), c.ticks) << c.iso;
    EXPECT_EQ(formatIsoLocalTime(civilFromTicks(c.ticks)), c.iso);
  }
}

TEST(TickArithmetic, RoundTripsEveryDayAcrossLeapYears) {
  for (Ticks day = 0; day < 366 * 8; ++day) {
    // Day 730000 falls in September 1999, and the 2928 days from there take in the leap days of
    // 2000 and 2004. The added 3723 seconds make the time 01:02:03, so hours, minutes and seconds
    // all differ.
    const Ticks ticks = (730000 + day) * 86400 * kTicksPerSecond + 3723 * kTicksPerSecond;
    EXPECT_EQ(ticksFromCivil(civilFromTicks(ticks)), ticks);
  }
}

TEST(TickArithmetic, RejectsMalformedOrImpossibleTimes) {
  for (const char* bad : {"", "2026-01-01", "2026-01-01 10:00:00", "2026-13-01T00:00:00", "2025-02-29T00:00:00",
                          "2026-01-01T24:00:00", "0000-01-01T00:00:00", "2026-01-01T10:00:0x", "+026-01-01T10:00:00"}) {
    EXPECT_FALSE(parseIsoLocalTime(bad)) << bad;
  }
  EXPECT_TRUE(parseIsoLocalTime("2024-02-29T23:59:59"));
}

TEST(LocalClockService, DrivenClockMovesOnlyWhenTold) {
  LocalClock clock;
  EXPECT_FALSE(clock.driven());
  // Setting a time makes the clock driven: 1.5 seconds of app time then take it from 1000 to
  // 1001.5 seconds.
  clock.set(1000 * kTicksPerSecond);
  clock.followAppTime(1.5);
  EXPECT_EQ(clock.now(), 1001 * kTicksPerSecond + kTicksPerSecond / 2);
  clock.advance(-0.5);
  EXPECT_EQ(clock.now(), 1001 * kTicksPerSecond);
  // A step back past the beginning stops at zero ticks.
  clock.advance(-1e9);
  EXPECT_EQ(clock.now(), 0u);
}

TEST(LocalClockService, MachineClockIgnoresAppTime) {
  LocalClock clock;
  const Ticks before = clock.now();
  // A year of app time must leave no trace; the hour allowed below only covers the time the test
  // itself takes.
  clock.followAppTime(86400.0 * 365);
  EXPECT_FALSE(clock.driven());
  EXPECT_LT(clock.now() - before, 3600 * kTicksPerSecond);
}

}  // namespace
}  // namespace quilmera::platform
