// A user action's reads and writes of kept data. A stored value that cannot be
// read (damaged) or written ends the action there, as the user's press did
// nothing more: the line "ACTION: why" is logged and the failure is shown on
// the message panel (the engine's failure report); the app keeps running.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/action_failures.h"
#include "platform/system/result.h"

namespace quilmera::editor {

// True when the read or write succeeded; else false, and the failure was reported.
template <class T>
bool storeSucceeded(platform::ActionFailures& failures, std::string_view action, const Result<T>& result) {
  if (result) return true;
  failures.report(std::string(action), result.error());
  return false;
}

}  // namespace quilmera::editor
