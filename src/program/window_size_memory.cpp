/*
 * Carries the window's size from one run to the next through two integers in the preference store.
 * Each resize seen by watch becomes a pending size, which goes to keep once it has settled or the
 * window closes. There it is compared with what remembered reads back, and written only if it
 * differs.
 */
#include "program/window_size_memory.h"

#include "platform/system/log.h"

namespace quilmera {

namespace {
constexpr int kLargest = 16384;
bool plausible(int v) { return v >= 16 && v <= kLargest; }
}  // namespace

std::optional<std::pair<int, int>> WindowSizeMemory::remembered() const {
  auto w = store_.getInt(kWindowWidthKey);
  auto h = store_.getInt(kWindowHeightKey);
  // Two things can be missing: the read itself may fail, or it may succeed and find no value.
  if (!w || !h || !w->has_value() || !h->has_value()) return std::nullopt;
  if (!plausible(**w) || !plausible(**h)) return std::nullopt;
  return std::pair{**w, **h};
}

void WindowSizeMemory::watch(const platform::Engine& engine, double now, bool closing) {
  if (!opened_) opened_ = engine.restoredWindowSize();
  if (engine.windowResizes() != seenResizes_) {
    seenResizes_ = engine.windowResizes();
    const std::pair<int, int> size = engine.restoredWindowSize();
    if (plausible(size.first) && plausible(size.second)) {
      pending_ = size;
      // Each plausible resize restarts the wait: with resizes at 0.0 and 0.3 seconds, the second
      // size is kept from 0.8 on.
      pendingSince_ = now;
    }
  }
  if (pending_ && (closing || now - pendingSince_ >= kSettleSeconds)) {
    keep(*pending_);
    pending_.reset();
  }
}

void WindowSizeMemory::keep(std::pair<int, int> size) {
  const std::optional<std::pair<int, int>> kept = remembered();
  // The opening size is skipped only while nothing is kept; later, going back to it is a change
  // worth writing.
  if (kept == size || (!kept && opened_ == size)) return;
  auto write = [&]() -> Status {
    // One transaction covers both halves, so a new width is not committed without its height.
    Result<platform::PreferenceStore::Transaction> t = store_.beginTransaction();
    if (!t) return fail(t.error());
    if (Status s = store_.setInt(kWindowWidthKey, size.first); !s) return s;
    if (Status s = store_.setInt(kWindowHeightKey, size.second); !s) return s;
    return t->commit();
  };
  // The size is a convenience: a store that cannot take it costs only that.
  if (Status s = write(); !s) platform::log("The window's size is not kept: " + s.error());
}

}  // namespace quilmera
