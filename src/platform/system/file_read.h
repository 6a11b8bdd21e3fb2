// Reading a whole file named from outside the app (a drop, a pick, a file
// left by an earlier run): only a regular file, and only up to a size the
// caller can afford, so a huge or special file fails before it is read.
// Fails with "not a file", kFileTooLarge, or "cannot be read"; nothing is
// kept of a failed read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/system/result.h"

namespace quilmera::platform {

inline constexpr std::string_view kFileTooLarge = "the file is too large";

Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file, std::uintmax_t limit);

}  // namespace quilmera::platform
