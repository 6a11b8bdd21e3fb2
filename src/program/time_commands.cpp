// Time: `wait` and `frames` run frames at 60 a second of app time (the
// clock moves with them); `clock` moves only the local clock; `print uptime`
// reads the wall clock since the program began; `idle on|off` lets the
// figures breathe and blink with app time (off until a script asks, so
// shots do not depend on how long a script waited).
#include <chrono>
#include <cmath>

#include "platform/system/local_clock.h"
#include "program/command_support.h"
#include "program/number_text.h"

namespace quilmera {
namespace {

// A day of frames: far more than any script needs, small enough to finish.
constexpr long long kMostFrames = 60LL * 60 * 60 * 24;

void runCounted(DriverSession& s, long long frames) {
  if (frames < 0) throw CommandFailure("time does not run backwards");
  if (frames > kMostFrames) throw CommandFailure("at most a day of frames at once");
  driver::runFrames(s, frames);
}

void wait(DriverSession& s, Arguments a) {
  const double seconds = driver::secondsArgument(a[0], "the time");
  if (seconds < 0) throw CommandFailure("time does not run backwards");
  // Checked before rounding: a huge count does not fit a whole number.
  const double frameCount = seconds / kFrameSeconds;
  if (frameCount > static_cast<double>(kMostFrames)) throw CommandFailure("at most a day of frames at once");
  runCounted(s, std::llround(frameCount));
}

// The clock's readable range: years 1 to 9999.
void checkClockRange(double ticks) {
  static const double last =
      static_cast<double>(platform::ticksFromCivil(*platform::parseIsoLocalTime("9999-12-31T23:59:59")));
  static const double first =
      static_cast<double>(platform::ticksFromCivil(*platform::parseIsoLocalTime("0001-01-01T00:00:00")));
  if (ticks < first || ticks > last) throw CommandFailure("the clock stays within the years 1 to 9999");
}

void frames(DriverSession& s, Arguments a) { runCounted(s, driver::integerArgument(a[0], "the frame count")); }

void clock(DriverSession& s, Arguments a) {
  platform::LocalClock& localClock = driver::app(s).services().clock();
  if (a[0] == "set") {
    checkArity("clock set YYYY-MM-DDTHH:MM:SS", 2, 2, a);
    const auto civil = platform::parseIsoLocalTime(a[1]);
    if (!civil) throw CommandFailure("\"" + a[1] + "\" is not a time YYYY-MM-DDTHH:MM:SS");
    localClock.set(platform::ticksFromCivil(*civil));
    return;
  }
  checkArity("clock +SECONDS | clock set YYYY-MM-DDTHH:MM:SS", 1, 1, a);
  if (a[0].empty() || (a[0][0] != '+' && a[0][0] != '-')) {
    throw CommandFailure("clock wants +SECONDS, -SECONDS or set TIME, not \"" + a[0] + "\"");
  }
  const double seconds = driver::secondsArgument(a[0], "the time");
  checkClockRange(static_cast<double>(localClock.now()) + seconds * platform::kTicksPerSecond);
  localClock.advance(seconds);
}

// Wall-clock seconds since the program's main began (start-up benchmarks).
std::string uptime(DriverSession& s, Arguments) {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - s.started;
  return numbersText({static_cast<float>(elapsed.count())});
}

// The monotonic clock's seconds, as any process on the machine reads it: a
// benchmark takes it before starting the program and times from there.
std::string monotonic(DriverSession&, Arguments) {
  const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
  return std::to_string(now.count());
}

void idle(DriverSession& s, Arguments a) {
  if (a[0] != "on" && a[0] != "off") throw CommandFailure("idle wants on or off, not \"" + a[0] + "\"");
  driver::app(s).life().setOn(a[0] == "on");
}

}  // namespace

void addTimeCommands(CommandTable& table) {
  table.addCommand("wait", {"wait SECONDS", 1, 1, wait});
  table.addCommand("frames", {"frames N", 1, 1, frames});
  table.addCommand("clock", {"clock +SECONDS | clock set YYYY-MM-DDTHH:MM:SS", 1, 2, clock});
  table.addPrintForm("uptime", {"uptime", 0, 0, uptime});
  table.addPrintForm("monotonic", {"monotonic", 0, 0, monotonic});
  table.addCommand("idle", {"idle on|off", 1, 1, idle});
}

}  // namespace quilmera
