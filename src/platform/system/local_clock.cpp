// Calendar arithmetic for ticks, and the local clock service.
#include "platform/system/local_clock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace quilmera::platform {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (the well-known
// era-based algorithm for days from civil dates).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from 1 March, which puts the leap day last; January and February belong to
  // the year before.
  y -= m <= 2 ? 1 : 0;
  // An era is 400 years. Taking 399 off a negative year makes the division round down: year -1
  // falls in era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year from 1 March, using 153 days for each five months: 1 March gives 0, 1 April
  // gives (153 + 2) / 5 = 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era 4 and day 135080 of it give 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same eras and March-based years.
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. The era's last day, 146096, becomes 145999 and
  // so year 399; undivided by this correction it would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

// Comes to -719162; subtracting it moves day 0 from 1970 to 0001-01-01.
const std::int64_t kDaysAtYearOne = daysFromCivil(1, 1, 1);

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

bool readNumber(std::string_view text, std::size_t at, std::size_t width, int& out) {
  if (at + width > text.size()) return false;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // The digit check above keeps out a sign, which from_chars would accept, and the widths of 2 and
  // 4 used here cannot overflow an int, so its result needs no test.
  std::from_chars(text.data() + at, text.data() + at + width, out);
  return true;
}

}  // namespace

Ticks ticksFromCivil(const CivilTime& t) {
  const std::int64_t days =
      daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) - kDaysAtYearOne;
  const std::int64_t seconds = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
  // Ticks are unsigned, so the date must not lie before year 1.
  return static_cast<Ticks>(seconds) * kTicksPerSecond;
}

CivilTime civilFromTicks(Ticks ticks) {
  const auto seconds = static_cast<std::int64_t>(ticks / kTicksPerSecond);
  CivilTime t;
  civilFromDays(seconds / 86400 + kDaysAtYearOne, t.year, t.month, t.day);
  const std::int64_t inDay = seconds % 86400;
  t.hour = static_cast<int>(inDay / 3600);
  t.minute = static_cast<int>(inDay / 60 % 60);
  t.second = static_cast<int>(inDay % 60);
  return t;
}

std::optional<CivilTime> parseIsoLocalTime(std::string_view text) {
  // The length is tested first, which keeps the fixed indexes after it inside the text.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  CivilTime t;
  if (!readNumber(text, 0, 4, t.year) || !readNumber(text, 5, 2, t.month) || !readNumber(text, 8, 2, t.day) ||
      !readNumber(text, 11, 2, t.hour) || !readNumber(text, 14, 2, t.minute) || !readNumber(text, 17, 2, t.second)) {
    return std::nullopt;
  }
  // The month's range is tested before daysInMonth uses it as a table index. Hours, minutes and
  // seconds need no lower bound because readNumber takes digits alone.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

std::string formatIsoLocalTime(const CivilTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

std::int64_t ticksFromSeconds(double seconds) {
  return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

Ticks LocalClock::machineNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const CivilTime civil{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
  // The calendar fields carry whole seconds; the rest is added in units of 100 ns, so 1500 ns
  // become 15 ticks. A negative rest counts as 0.
  const auto sinceWhole = now - std::chrono::system_clock::from_time_t(whole);
  const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceWhole).count() / 100;
  return ticksFromCivil(civil) + static_cast<Ticks>(fraction < 0 ? 0 : fraction);
}

Ticks LocalClock::now() const { return driven_ ? *driven_ : machineNow(); }

void LocalClock::set(Ticks ticks) { driven_ = ticks; }

void LocalClock::advance(double seconds) {
  const Ticks from = now();
  const std::int64_t delta = ticksFromSeconds(seconds);
  // Compared before subtracting, because unsigned ticks would wrap round to a huge time.
  if (delta < 0 && static_cast<Ticks>(-delta) > from) {
    driven_ = 0;
  } else if (delta > 0 && std::numeric_limits<Ticks>::max() - from < static_cast<Ticks>(delta)) {
    driven_ = std::numeric_limits<Ticks>::max();
  } else {
    // A negative delta works through unsigned wrap-around: 100 plus the cast of -30 is 70.
    driven_ = from + static_cast<Ticks>(delta);
  }
}

void LocalClock::followAppTime(double seconds) {
  // Without this test, advance() would turn a clock that follows the machine into a driven one.
  if (driven_) advance(seconds);
}

}  // namespace quilmera::platform
