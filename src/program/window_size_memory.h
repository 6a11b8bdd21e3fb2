// The window's size kept in the preference store when the user resizes it,
// so the next start opens at that size (fitted to the display it opens on).
#pragma once

#include <optional>

#include "platform/engine/core/engine.h"
#include "platform/store/preference_store.h"

namespace quilmera {

inline constexpr const char* kWindowWidthKey = "window_width";
inline constexpr const char* kWindowHeightKey = "window_height";

class WindowSizeMemory {
 public:
  explicit WindowSizeMemory(platform::PreferenceStore& store) : store_(store) {}

  // The size kept, when both halves are there and plausible.
  std::optional<std::pair<int, int>> remembered() const;
  // After each frame of the window loop: a new size is kept once it has held
  // for `settle` seconds (a drag resizes many times), and at once when
  // `closing`. The size the window opened at is not a choice of the user's.
  void watch(const platform::Engine& engine, double now, bool closing = false);

 private:
  void keep(std::pair<int, int> size);

  static constexpr double kSettleSeconds = 0.5;
  platform::PreferenceStore& store_;
  std::optional<std::pair<int, int>> opened_;
  unsigned seenResizes_ = 0;
  std::optional<std::pair<int, int>> pending_;
  double pendingSince_ = 0;
};

}  // namespace quilmera
