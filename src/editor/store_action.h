// A user action's reads and writes of kept data. A stored value that cannot be
// read (damaged) or written ends the action there, as the user's press did
// nothing more, with a log line that says why; the app keeps running.
#pragma once

#include <functional>
#include <string_view>

namespace quilmera::editor {

// False when the store failed (and the line "ACTION: why" was logged).
bool runStoreAction(std::string_view action, const std::function<void()>& fn);

}  // namespace quilmera::editor
