// Where the app keeps its data on a desktop, and how the phone's folders map
// onto it. DATA is --data-dir, else $QUILMERA_HOME, else
// $XDG_DATA_HOME/quilmera when that is absolute (~/.local/share/quilmera).
// PICTURES is DATA/pictures
// when --data-dir is given, else the user's pictures folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quilmera::platform {

struct DataFolders {
  std::filesystem::path data;
  std::filesystem::path pictures;

  // Resolves both folders from the option and the environment. Creates nothing.
  static DataFolders resolve(const std::optional<std::filesystem::path>& dataDirOption);

  std::filesystem::path preferenceFile() const { return data / "prefs.sqlite3"; }
  // The app's private data folder.
  std::filesystem::path privateFiles() const { return data / "files"; }
  // The phone gallery's album "Quilmera".
  std::filesystem::path galleryAlbum() const { return pictures / "Quilmera"; }
  // Maps a path of the phone's storage: "/mnt/sdcard/DCIM/..." lands under
  // PICTURES, the rest of "/mnt/sdcard/..." beside it in PICTURES' parent
  // folder. Other paths are returned as they are.
  std::filesystem::path fromPhonePath(std::string_view phonePath) const;
};

}  // namespace quilmera::platform
