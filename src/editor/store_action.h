// A user action's reads and writes of kept data. A stored value that cannot be
// read (damaged) or written ends the action there, as the user's press did
// nothing more, with a log line that says why; the app keeps running.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/log.h"
#include "platform/system/result.h"

namespace quilmera::editor {

// True when the read or write succeeded; else false, and the line
// "ACTION: why" was logged.
template <class T>
bool storeSucceeded(std::string_view action, const Result<T>& result) {
  if (result) return true;
  platform::log(std::string(action) + ": " + result.error());
  return false;
}

}  // namespace quilmera::editor
