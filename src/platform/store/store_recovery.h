// What opening the preference store finds in its place, decided before any
// SQLite connection touches the files (a connection may rewrite a header,
// replay or checkpoint a log, or delete it on close):
//
//  - nothing there: the folder must be writable; a fresh store is made;
//  - our store, whole: opened as it is;
//  - a file that is not a readable store, or an SQLite database of another
//    program: moved aside byte for byte with its companions, then a fresh
//    store is made;
//  - a sound store with a write-ahead log that does not fit it: the log is
//    moved aside and the store kept;
//  - something that cannot be a store file at all (a folder, a FIFO, a
//    dangling link, a file without access): an error naming the path and
//    the reason, and nothing is moved.
//
// The checks read the main file only through an immutable read-only
// connection; a log is tried on copies in a temporary folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/system/local_clock.h"
#include "platform/system/log.h"
#include "platform/system/result.h"

namespace quilmera::platform {

// The only table our store holds.
inline constexpr const char* kPreferenceTable = "preferences";

// Leaves `file` fit to be opened as the store: as it is, with a stale log
// moved aside, or moved aside whole (dated with the local time `now`). Each
// move writes one line to `log` saying what went where and why. Fails (moving
// nothing) when the place cannot hold a store.
Status prepareStoreFile(const std::filesystem::path& file, Ticks now, Log& log);

// The file as an SQLite URI followed by `parameters` (such as "?immutable=1"),
// its characters that mean something in a URI escaped.
std::string storeUri(const std::filesystem::path& file, const char* parameters);
// The file is there and holds at least one byte.
bool holdsData(const std::filesystem::path& file);

}  // namespace quilmera::platform
