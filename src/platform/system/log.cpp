// Log lines go to standard error at once and into a capture buffer.
#include "platform/system/log.h"

#include <cstdio>
#include <mutex>

namespace quilmera::platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::string> captured;
  bool echo = true;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void log(std::string_view line) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.echo) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  s.captured.emplace_back(line);
}

std::vector<std::string> takeLoggedLines() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> lines;
  lines.swap(s.captured);
  return lines;
}

void setLogEcho(bool toStandardError) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = toStandardError;
}

}  // namespace quilmera::platform
