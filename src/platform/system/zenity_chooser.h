// The desktop's own file dialog for a picture request: `zenity
// --file-selection`, started with fork/exec (arguments as a list, no shell)
// and read without blocking the frame loop. Its exit status tells a choice
// (0, the path on its output) from a cancel.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/system/picture_picker.h"

namespace quilmera::platform {

// A chooser running `program` (a zenity, or anything that answers the same way).
std::unique_ptr<PictureChooser> zenityChooser(std::filesystem::path program);

}  // namespace quilmera::platform
