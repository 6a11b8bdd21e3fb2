// The start of a 24-hour wait, kept in the store as the decimal text of a
// tick count (the chest's last free opening, the advert limit's start).
//
// Two readings are mended here: a start later than the clock (the clock was
// set back) becomes the clock's time, stored once with a log line, so setting
// the clock back never ends a wait; and a stored text that does not read is
// left as it is and logged, while the wait counts from the first reading, so
// a damaged value keeps the reward locked rather than free.
#pragma once

#include <functional>
#include <string>

#include "platform/system/local_clock.h"
#include "platform/system/result.h"

namespace quilmera::rewards {

class StoredWaitStart {
 public:
  using Read = std::function<Result<std::string>()>;
  using Write = std::function<Status(const std::string&)>;

  // `what` names the value in log lines ("chest time", "advert wait").
  StoredWaitStart(std::string what, Read read, Write write);

  // Reads the stored start; a failed read is logged and counts as `now`.
  void load(platform::Ticks now);
  // The start, moved to `now` (and stored) when it lies after it.
  platform::Ticks current(platform::Ticks now);
  // Sets and stores a new start.
  Status set(platform::Ticks start);

 private:
  std::string what_;
  Read read_;
  Write write_;
  platform::Ticks start_ = 0;
};

}  // namespace quilmera::rewards
