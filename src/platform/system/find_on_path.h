// Where a program named on the command line would be found: the first
// executable file of that name in a folder of $PATH.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quilmera::platform {

// The executable `name` found on $PATH, or nothing (a name with a slash, an
// empty one and the current folder are never taken).
std::optional<std::filesystem::path> findOnPath(std::string_view name);

}  // namespace quilmera::platform
