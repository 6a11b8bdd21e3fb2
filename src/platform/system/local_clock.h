// The local clock as a service. Local times are counts of 100-nanosecond
// ticks since 0001-01-01 00:00 (proleptic Gregorian calendar), the form in
// which kept times are stored. The clock either follows the machine's local
// time or is driven: it starts at a given time and moves only when told to
// (with app time, and with the automation driver's `clock` command).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quilmera::platform {

using Ticks = std::uint64_t;
inline constexpr Ticks kTicksPerSecond = 10'000'000;

struct CivilTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Exact conversions between calendar times and ticks (years 1..9999).
Ticks ticksFromCivil(const CivilTime& time);
CivilTime civilFromTicks(Ticks ticks);

// Reads "YYYY-MM-DDTHH:MM:SS"; nullopt unless it names a real calendar time.
std::optional<CivilTime> parseIsoLocalTime(std::string_view text);
std::string formatIsoLocalTime(const CivilTime& time);

// Converts seconds (may be negative or fractional) to ticks, rounded to the
// nearest tick.
std::int64_t ticksFromSeconds(double seconds);

class LocalClock {
 public:
  // Follows the machine's local time.
  LocalClock() = default;

  Ticks now() const;
  bool driven() const { return driven_.has_value(); }

  // From now on the clock is driven and reads `ticks`.
  void set(Ticks ticks);
  // Moves a driven clock by `seconds` (clamped at the first tick); a clock
  // that follows the machine is first fixed at the machine's current time.
  void advance(double seconds);
  // Moves the clock with app time: only a driven clock follows it.
  void followAppTime(double seconds);

  // The machine's local time now.
  static Ticks machineNow();

 private:
  std::optional<Ticks> driven_;
};

}  // namespace quilmera::platform
