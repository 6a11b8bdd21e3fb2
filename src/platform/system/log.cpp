// Log lines go to standard error at once and into a capture buffer.
#include "platform/system/log.h"

#include <cstdio>

namespace quilmera::platform {

void Log::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  // A string_view need not end in a null, so the length is passed along. Printing under the lock
  // keeps the echoed lines in the same order as the captured ones.
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  captured_.emplace_back(line);
}

std::vector<std::string> Log::takeLines() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  // The swap empties the buffer under the lock, so each line is handed out once.
  lines.swap(captured_);
  return lines;
}

void Log::setEcho(bool toStandardError) {
  std::lock_guard lock(mutex_);
  echo_ = toStandardError;
}

Log& processLog() {
  // Built on first use, so logging works even during static initialization.
  static Log log;
  return log;
}

void log(std::string_view line) { processLog().write(line); }
std::vector<std::string> takeLoggedLines() { return processLog().takeLines(); }
void setLogEcho(bool toStandardError) { processLog().setEcho(toStandardError); }

}  // namespace quilmera::platform
