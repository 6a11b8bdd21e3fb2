// Hands one argument (a link or a file path) to the desktop's `xdg-open`,
// started directly (never through a shell) as its single argument, detached
// so it is never left as a zombie of ours.
#pragma once

#include <string>

namespace quilmera::platform {

// False when the opener could not be started.
bool openOnDesktop(const std::string& argument);

}  // namespace quilmera::platform
