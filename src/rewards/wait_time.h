// The 24-hour waits of the chest and the adverts: elapsed time from a stored
// local time in ticks, the seconds left, and the countdown text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/local_clock.h"

namespace quilmera::rewards {

// The wait between free chests and after the advert limit: 24 hours.
inline constexpr float kDayInMs = 86400000.0f;

// Seconds left of a wait of msToWait that started at `since`, by the tick
// arithmetic of the store's times (single precision). Negative once over.
float secondsLeft(platform::Ticks now, platform::Ticks since, float msToWait);
inline bool waitOver(platform::Ticks now, platform::Ticks since, float msToWait) {
  return secondsLeft(now, since, msToWait) < 0.0f;
}

// "23H59m59s": hours, then minutes and seconds with at least two digits.
std::string countdownText(float secondsLeft);

// A stored time: the decimal text of a tick count; nullopt when it is not one.
std::optional<platform::Ticks> parseTicks(std::string_view text);

}  // namespace quilmera::rewards
