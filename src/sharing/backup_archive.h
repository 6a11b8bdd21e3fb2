// The gallery backup file: one zip archive of the whole gallery, in the
// documents the store keeps (records, the palette, the scene's values)
// plus the icons and the imported background picture.
//
//   mimetype                  "application/vnd.quilmera.backup", stored, first
//   version                   "1"
//   gallery.xml               the characters' names in gallery order (ArrayOfString)
//   characters/N.xml          the record of the N-th name (Personaje), N from 1
//   icons/N.jpg               its icon, when it has one
//   palette.xml               the saved colours (ArrayOfColor)
//   scene/characters.xml      the scene's names, positions, background and props,
//   scene/positions.xml       when a scene is kept (ArrayOfString, ArrayOfVector3,
//   scene/background.xml      string, ArrayOfObjetoDragable)
//   scene/props.xml
//   scene/background.jpg      the imported background picture, when the scene shows it
//
// Entry names are fixed by position, never taken from a character's name,
// and reading uses only the names above: what else an archive holds is
// refused as foreign. Reading checks every document as the store would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/system/result.h"
#include "records/objeto_dragable.h"
#include "records/personaje.h"
#include "records/personajes.h"
#include "records/record_values.h"

namespace quilmera::sharing {

using Bytes = std::vector<std::uint8_t>;

struct BackupCharacter {
  std::string name;
  Personaje record;
  Bytes icon;  // empty: no icon
  friend bool operator==(const BackupCharacter&, const BackupCharacter&) = default;
};

struct BackupScene {
  Personajes personajes;
  ListaDragables props;
  Bytes importedBackground;  // empty: none kept
  friend bool operator==(const BackupScene&, const BackupScene&) = default;
};

struct GalleryContents {
  std::vector<BackupCharacter> characters;
  std::vector<StoredColour> palette;
  std::optional<BackupScene> scene;
  friend bool operator==(const GalleryContents&, const GalleryContents&) = default;
};

// Longest name a backup may give a character (bytes of UTF-8).
inline constexpr std::size_t kMaxBackupName = 200;

Result<std::vector<std::byte>> backupArchiveBytes(const GalleryContents& contents);

// The contents of a backup file's bytes. A file that is not a readable zip
// archive (damaged, truncated, an unsafe entry name, a size past the
// limits), a zip that is not a backup, a newer version or a damaged
// document fails with a message for the user; nothing is half read.
Result<GalleryContents> readBackupArchive(std::span<const std::byte> archive);

}  // namespace quilmera::sharing
