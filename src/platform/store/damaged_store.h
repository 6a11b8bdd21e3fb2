// Moving a damaged store file out of the way, so that nothing in it is ever
// overwritten: the file becomes "<file>.damaged-YYYYMMDD-HHMMSS" (local
// time of the app's clock; "-2", "-3", ... when that name is taken), and its
// SQLite companions (-wal, -journal) move beside it.
#pragma once

#include <filesystem>

namespace quilmera::platform {

// Returns the new name. Throws StoreError when the file cannot be moved.
std::filesystem::path moveDamagedStoreAside(const std::filesystem::path& file);

}  // namespace quilmera::platform
