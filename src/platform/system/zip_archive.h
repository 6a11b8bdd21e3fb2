// Zip archives over libzip: written whole, in the order given, through the
// checked atomic write; read whole into memory within limits, so a file
// from outside (a backup, a layered picture) can neither fill the memory nor
// name a place outside the folder its reader puts it in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/system/result.h"

namespace quilmera {

enum class ZipStorage { stored, deflated };

// One entry to write. `bytes` must outlive the write call.
struct ZipEntryToWrite {
  std::string name;
  std::span<const std::byte> bytes;
  ZipStorage storage = ZipStorage::deflated;
};

// The archive's bytes, entries in the given order. Fails on a name that
// reading would refuse (see isSafeZipEntryName) or on a repeated name.
Result<std::vector<std::byte>> zipArchiveBytes(std::span<const ZipEntryToWrite> entries);

// zipArchiveBytes written to `target` through writeFileAtomically.
Status writeZipArchive(const std::filesystem::path& target, std::span<const ZipEntryToWrite> entries);

struct ZipLimits {
  std::size_t maxEntries = 4096;
  std::size_t maxEntryBytes = std::size_t{64} << 20;   // one entry, uncompressed
  std::size_t maxTotalBytes = std::size_t{256} << 20;  // all entries, uncompressed
};

struct ZipEntry {
  std::string name;
  std::vector<std::byte> bytes;
};

// A relative name of folders and a file, '/'-separated: not empty, no
// leading '/', no empty, "." or ".." part, no backslash, colon, control
// character or NUL, valid UTF-8, at most 255 bytes.
bool isSafeZipEntryName(std::string_view name);

// Every file entry of the archive in its order (folder entries, names
// ending in '/', are checked and left out). A damaged, truncated or
// encrypted archive, an unsafe or repeated name, or an entry count or size
// past `limits` (claimed or found while inflating) fails the whole read.
// libzip reads a NUL inside a stored name as a blank, so a name never ends
// early here.
Result<std::vector<ZipEntry>> readZipArchive(std::span<const std::byte> archive, const ZipLimits& limits = {});
Result<std::vector<ZipEntry>> readZipArchive(const std::filesystem::path& file, const ZipLimits& limits = {});

}  // namespace quilmera
