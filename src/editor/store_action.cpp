// Store failures end the user action with a log line.
#include "editor/store_action.h"

#include <stdexcept>
#include <string>

#include "platform/system/log.h"

namespace quilmera::editor {

bool runStoreAction(std::string_view action, const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::runtime_error& e) {
    platform::log(std::string(action) + ": " + e.what());
    return false;
  }
}

}  // namespace quilmera::editor
