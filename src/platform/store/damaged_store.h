// Moving store files out of the way, so that nothing in them is ever
// overwritten: the file becomes "<file>.damaged-YYYYMMDD-HHMMSS" (the local
// time `now`; "-2", "-3", ... when that name is taken), and its
// SQLite companions (-wal, -shm, -journal) move beside it byte for byte.
#pragma once

#include <filesystem>

#include "platform/system/local_clock.h"
#include "platform/system/result.h"

namespace quilmera::platform {

// The store file and its companions; gives the new name of the file.
Result<std::filesystem::path> moveDamagedStoreAside(const std::filesystem::path& file, Ticks now);

// Only the write-ahead log (and its index) of `file`, as
// "<file>-wal.stale-YYYYMMDD-HHMMSS"; the file itself stays. Gives the log's new name.
Result<std::filesystem::path> moveStaleLogAside(const std::filesystem::path& file, Ticks now);

}  // namespace quilmera::platform
