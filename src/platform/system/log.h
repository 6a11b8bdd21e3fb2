// The app's log: one line per call, written to standard error and kept in
// memory so the automation driver can print what was logged since it last asked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quilmera::platform {

// Writes one log line. Safe to call from any thread (the GIF encoder logs too).
void log(std::string_view line);

// The lines logged since the previous call, oldest first.
std::vector<std::string> takeLoggedLines();

// Turns the copy to standard error on or off (on by default).
void setLogEcho(bool toStandardError);

}  // namespace quilmera::platform
