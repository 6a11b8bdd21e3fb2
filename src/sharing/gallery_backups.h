// Backing up the whole gallery and restoring a backup, as a part of
// ControlJuego. The menu word "backup" writes every character (record,
// icon, bio), the palette and the scene with its props into one file,
// PICTURES/Quilmera/quilmera-backup-N.zip (the first free N).
// "btnRestoreBackup" in "My characters" asks the picker for a backup, shows
// what restoring it will do (names already taken get "Name (2)"), and
// restores it when confirmed (gallery_restore.h). A damaged or foreign file
// changes nothing and says why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "editor/control_juego.h"
#include "editor/controller_parts.h"
#include "sharing/gallery_restore.h"

namespace quilmera::sharing {

inline constexpr std::string_view kBackupPrefix = "quilmera-backup-";

class GalleryBackups : public ControllerPart {
 public:
  void menuCommand(const std::string& word) override;
  void restoreBackup();
  // The picker's answer: reads the file and asks whether to restore it.
  void offerRestore(const std::filesystem::path& file);

 private:
  void writeBackup();
  void confirmRestore();
  // Read, planned and shown; restored when the question is confirmed.
  std::optional<RestorePlan> offered_;
};

}  // namespace quilmera::sharing
