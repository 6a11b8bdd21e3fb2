// Value texts of scene files.
#include "platform/scenes/scene_values.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace quilmera::platform::scene_values {
namespace {

// Runs of blanks and commas count as one separator, so "1, 2,,3" gives three words. The words are
// views into `text` and must not outlive it.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == ',')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != ',') ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// Checks the count before parsing, so a wrong number of words is reported by `what` and the full
// text, a bad word by number().
std::vector<float> numbers(std::string_view text, std::size_t count, const char* what) {
  const auto parts = words(text);
  if (parts.size() != count) {
    throw std::invalid_argument(std::string(what) + " wants " + std::to_string(count) + " numbers, not \"" +
                                std::string(text) + "\"");
  }
  std::vector<float> out;
  for (auto p : parts) out.push_back(number(p));
  return out;
}

// Reads two characters whatever the view's size; the length check in colour() guarantees them.
int hexByte(std::string_view two) {
  int value = 0;
  auto [end, error] = std::from_chars(two.data(), two.data() + 2, value, 16);
  if (error != std::errc() || end != two.data() + 2) throw std::invalid_argument("bad hex colour");
  return value;
}

}  // namespace

float number(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check refuses "1.5x". It
  // also accepts "inf" and "nan", hence isfinite.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
  }
  return value;
}

int integer(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "3.0" fails because reading stops at the point; a value beyond int fails through `error`.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a whole number");
  }
  return value;
}

// Exact spelling only: "True" and "1" throw.
bool truth(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not true or false");
}

Vec2 vec2(std::string_view text) {
  const auto v = numbers(text, 2, "a pair");
  return {v[0], v[1]};
}

Vec3 vec3(std::string_view text) {
  const auto parts = words(text);
  // "x y" leaves z at 0: most of the interface is flat.
  const auto v = numbers(text, parts.size() == 2 ? 2 : 3, "a position");
  return {v[0], v[1], v.size() == 3 ? v[2] : 0.0f};
}

Colour colour(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    // Must precede the channels, whose substr calls rely on this length.
    if (text.size() != 7 && text.size() != 9) throw std::invalid_argument("a hex colour is #rrggbb or #rrggbbaa");
    // In "#ff8000" channel 1 takes "80" from index 3: 128 / 255, about 0.5.
    const auto channel = [&](std::size_t i) { return static_cast<float>(hexByte(text.substr(1 + 2 * i, 2))) / 255.0f; };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1.0f};
  }
  // Unlike the hex form, alpha cannot be left out here.
  const auto v = numbers(text, 4, "a colour");
  for (float c : v) {
    if (c < 0 || c > 1) throw std::invalid_argument("colour channels lie in 0..1");
  }
  return {v[0], v[1], v[2], v[3]};
}

Quat rotation(std::string_view text) {
  // A single word is degrees, so "90" is a quarter turn; any other count must be four.
  if (words(text).size() == 1) return Quat::aboutZ(number(text));
  const auto v = numbers(text, 4, "a rotation (degrees, or a quaternion)");
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace quilmera::platform::scene_values
