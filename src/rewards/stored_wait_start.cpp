/*
 * Holds one wait's start in memory and reaches the store only through the two callbacks given at
 * construction. load fills start_ and writes nothing; current answers from start_ and writes only
 * to correct it; set writes, then changes it. load has to come first, since start_ is otherwise 0,
 * a start long past.
 */
#include "rewards/stored_wait_start.h"

#include <utility>

#include "platform/system/log.h"
#include "rewards/wait_time.h"

namespace quilmera::rewards {

StoredWaitStart::StoredWaitStart(std::string what, Read read, Write write)
    : what_(std::move(what)), read_(std::move(read)), write_(std::move(write)) {}

void StoredWaitStart::load(platform::Ticks now) {
  const Result<std::string> text = read_();
  if (!text) {
    platform::log("stored " + what_ + " could not be read, counting the wait from now: " + text.error());
    start_ = now;
    return;
  }
  if (const auto ticks = parseTicks(*text)) {
    start_ = *ticks;
    return;
  }
  platform::log("stored " + what_ + " is not a time, counting the wait from now: \"" + text->substr(0, 40) + "\"");
  start_ = now;
}

platform::Ticks StoredWaitStart::current(platform::Ticks now) {
  if (start_ <= now) return start_;
  platform::log("stored " + what_ + " lies after the clock (set back?), the wait starts again from now");
  start_ = now;
  // A refused write is only logged: start_ already holds now, so the wait still restarts in
  // memory.
  if (const Status written = write_(std::to_string(now)); !written)
    platform::log("stored " + what_ + " could not be written: " + written.error());
  return start_;
}

Status StoredWaitStart::set(platform::Ticks start) {
  // Written before start_ changes, so a failed set leaves the old start in force.
  if (Status written = write_(std::to_string(start)); !written) return written;
  start_ = start;
  return {};
}

}  // namespace quilmera::rewards
