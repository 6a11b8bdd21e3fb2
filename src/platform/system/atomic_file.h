// Whole-file writes that never leave a half-written file in the target's
// place: the bytes go to a temporary file beside it, are synced and closed
// with every result checked, and only then renamed over the target.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

#include "platform/system/result.h"

namespace quilmera {

// Replaces (or creates) `target` with exactly `bytes`. On failure the old
// file is untouched, the temporary file is gone, and the message names the
// path and the system's reason.
Status writeFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes);

}  // namespace quilmera
