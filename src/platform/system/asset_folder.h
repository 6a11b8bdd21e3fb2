// Where the packaged assets (generated art, sounds, scenes) are: the folder
// named by $QUILMERA_ASSETS when it is set, else beside the program:
// "assets" next to the executable (a build folder, wherever it was moved),
// else "../share/quilmera/assets" from the executable's folder (an installed
// tree, <prefix>/bin/quilmera with <prefix>/share/quilmera/assets).
#pragma once

#include <filesystem>

#include "platform/system/result.h"

namespace quilmera::platform {

// The asset folder, or why none was found (naming the places looked at).
Result<std::filesystem::path> findAssetFolder();

// The folder of the running executable.
Result<std::filesystem::path> executableFolder();

}  // namespace quilmera::platform
