// Whole-file writes that never leave a half-written file in the target's
// place: the bytes go to a temporary file beside it (".NAME.PID.N.tmp"), are
// synced and closed with every result checked, and only then renamed over
// the target. A symbolic link in the target's place is replaced by the file,
// never followed, so a link planted in a folder of ours cannot make a write
// land outside it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/system/result.h"

namespace quilmera {

// Replaces (or creates) `target` with exactly `bytes`. On failure the old
// file is untouched, the temporary file is gone, and the message names the
// path and the system's reason.
Status writeFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes);

// Writes `bytes` as a new file in `folder` under the first name of
// nameFor(0), nameFor(1), ... that nothing there holds, as durably as above;
// never replaces anything. Gives the file written.
Result<std::filesystem::path> writeNewFileAtomically(const std::filesystem::path& folder,
                                                     const std::function<std::string(int)>& nameFor,
                                                     std::span<const std::byte> bytes);

// Removes the temporary files of writes that a killed process left in
// `folder` and the folders below it: names of the pattern above whose process
// is no longer running. Returns how many went; a folder that cannot be read
// is skipped.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace quilmera
