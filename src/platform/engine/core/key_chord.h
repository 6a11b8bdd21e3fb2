// KeyChord: a key with the modifiers held, as the window and the driver
// report it. Keys are named in lower case: a letter or digit ("z", "7"), or
// one of "escape", "tab", "return", "backspace", "delete", "left", "right",
// "up", "down", "home", "end", "space", "f1".."f12". Written "ctrl+shift+z":
// modifiers in any order before the key, each at most once; "ctrl+Z" and
// "Ctrl+z" read the same. Shift with a letter stays a modifier ("shift+z"),
// never "Z".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quilmera::platform {

struct KeyChord {
  std::string key;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;

  // nullopt for an unknown key, a repeated modifier or an empty part.
  static std::optional<KeyChord> parse(std::string_view text);
  // "ctrl+shift+z": modifiers in that order (ctrl, shift, alt), then the key.
  std::string text() const;
  bool operator==(const KeyChord&) const = default;
};

}  // namespace quilmera::platform
