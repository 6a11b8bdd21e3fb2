// The phone's file places on a desktop: the app's private folder (DATA/files)
// and the gallery's albums (PICTURES/<album>). Every write goes through a
// temporary file and a rename, so a failed write leaves the old file whole,
// and is reported with its reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/system/data_folders.h"
#include "platform/system/result.h"

namespace quilmera::platform {

class DeviceFiles {
 public:
  DeviceFiles() = default;
  explicit DeviceFiles(const DataFolders& folders) : folders_(folders) {}

  std::filesystem::path privateFolder() const { return folders_.privateFiles(); }
  // A file of the private folder; `relative` is a path below it (no "..",
  // not absolute), and missing folders on the way are made.
  Status writePrivate(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes) const;
  Result<std::vector<std::uint8_t>> readPrivate(const std::filesystem::path& relative) const;
  // Removes a file of the private folder, and the folders on its way that it
  // leaves empty. A file that is not there is no failure.
  Status removePrivate(const std::filesystem::path& relative) const;
  // Saves a picture into an album of the gallery as a new file, under the
  // first plain file name of nameFor(0), nameFor(1), ... that is free; no
  // saved picture is ever replaced. Gives the file written.
  Result<std::filesystem::path> saveToAlbum(std::string_view album, const std::function<std::string(int)>& nameFor,
                                            std::span<const std::uint8_t> bytes) const;

 private:
  DataFolders folders_;
};

}  // namespace quilmera::platform
