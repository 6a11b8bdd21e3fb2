/*
 * Turns a tick count and a wait length into seconds left, formats seconds as countdown text, and
 * reads tick counts from text, with no state shared between calls.
 */
#include "rewards/wait_time.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quilmera::rewards {

float secondsLeft(platform::Ticks now, platform::Ticks since, float msToWait) {
  const std::uint64_t elapsedMs = (now - since) / 10000;  // unsigned: wraps when since lies ahead
  const float elapsed = static_cast<float>(static_cast<double>(elapsedMs));
  return (msToWait - elapsed) / 1000.0f;
}

std::string countdownText(float x) {
  // For 86399.5 the whole hours are 23, which leaves 3599 seconds, so the text is 23H59m59s.
  const int hours = static_cast<int>(std::trunc(x)) / 3600;
  const int rest = static_cast<int>(std::trunc(x - static_cast<float>(hours * 3600)));
  const int minutes = rest / 60;
  const int seconds = rest - minutes * 60;
  char text[48];
  std::snprintf(text, sizeof text, "%dH%02dm%02ds", hours, minutes, seconds);
  return text;
}

std::optional<platform::Ticks> parseTicks(std::string_view text) {
  platform::Ticks value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12a" stops early and gives nullopt, as does a value too
  // large for the type.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace quilmera::rewards
