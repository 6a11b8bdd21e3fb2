/*
 * Converts between written chords such as "ctrl+shift+z" and the struct form. Parsing lower-cases
 * the text, strips modifiers from the front one at a time and checks what remains against the
 * accepted keys; writing puts the modifiers in one fixed order, so chords that compare equal give
 * the same text.
 */
#include "platform/engine/core/key_chord.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quilmera::platform {
namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes beyond ASCII can be in a plain char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool knownKey(const std::string& key) {
  static constexpr std::array<std::string_view, 13> kNamed = {"escape", "tab",   "return", "backspace", "delete",
                                                              "left",   "right", "up",     "down",      "home",
                                                              "end",    "space", "insert"};
  if (key.size() == 1) return std::isalnum(static_cast<unsigned char>(key[0])) != 0;
  if (std::find(kNamed.begin(), kNamed.end(), key) != kNamed.end()) return true;
  // The length limit keeps std::stoi to at most two digits, so it cannot overflow; "f12" passes
  // while "f0" and "f13" fail.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f' && std::all_of(key.begin() + 1, key.end(), ::isdigit)) {
    const int n = std::stoi(key.substr(1));
    return n >= 1 && n <= 12;
  }
  return false;
}

}  // namespace

std::optional<KeyChord> KeyChord::parse(std::string_view text) {
  KeyChord chord;
  std::string rest = lowered(text);
  for (;;) {
    const std::size_t plus = rest.find('+');
    if (plus == std::string::npos) break;
    const std::string modifier = rest.substr(0, plus);
    bool* flag = modifier == "ctrl"    ? &chord.ctrl
                 : modifier == "shift" ? &chord.shift
                 : modifier == "alt"   ? &chord.alt
                                       : nullptr;
    // Null covers both an unknown modifier and an empty part, as in "+z"; a flag already set means
    // a repeat, as in "ctrl+ctrl+z".
    if (flag == nullptr || *flag) return std::nullopt;
    *flag = true;
    rest.erase(0, plus + 1);
  }
  // "ctrl+" leaves an empty rest, which knownKey refuses, so a chord cannot consist of modifiers
  // alone.
  if (!knownKey(rest)) return std::nullopt;
  chord.key = rest;
  return chord;
}

std::string KeyChord::text() const {
  std::string out;
  if (ctrl) out += "ctrl+";
  if (shift) out += "shift+";
  if (alt) out += "alt+";
  return out + key;
}

}  // namespace quilmera::platform
