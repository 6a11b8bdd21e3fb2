// The app's log: one line per call, written to standard error and kept in
// memory so the automation driver can print what was logged since it last asked.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quilmera::platform {

// Every member is safe to call from any thread (the GIF encoder logs too).
class Log {
 public:
  // Writes one log line.
  void write(std::string_view line);
  // The lines written since the previous call, oldest first.
  std::vector<std::string> takeLines();
  // Turns the copy to standard error on or off (on by default).
  void setEcho(bool toStandardError);

 private:
  std::mutex mutex_;
  std::vector<std::string> captured_;
  bool echo_ = true;
};

// Writes one log line to the process's log.
void log(std::string_view line);

// The lines logged since the previous call, oldest first.
std::vector<std::string> takeLoggedLines();

// Turns the copy to standard error on or off (on by default).
void setLogEcho(bool toStandardError);

// The process's log, which the free functions above write.
Log& processLog();

}  // namespace quilmera::platform
