// The gallery and a backup: gathering what the store and the private folder
// hold into a backup's contents, and restoring one beside what is there.
//
// Restoring adds every character of the backup: a name already taken gets
// the first free variant "Name (2)", "Name (3)", ...; the palette gains the
// colours it lacks; the scene (its characters, props and background) is
// restored only when the present one is empty, so nothing placed is lost.
// The plan is made first and shown to the user; applying it writes every
// stored value in one store transaction, so a failure half-way leaves the
// gallery as it was. Files are written only to the private folder, under
// names made from the new character names (encoded as icons are).
#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/system/device_files.h"
#include "platform/system/result.h"
#include "records/manejador_datos.h"
#include "sharing/backup_archive.h"

namespace quilmera::sharing {

struct GatheredGallery {
  GalleryContents contents;
  // Characters whose record could not be read: left out, named here.
  std::vector<std::string> unreadable;
};

Result<GatheredGallery> gatherGallery(ManejadorDatos& datos, const platform::DeviceFiles& files);

struct RestorePlan {
  // The backup's contents with the names they will be stored under (the
  // scene's names follow).
  GalleryContents incoming;
  std::vector<std::pair<std::string, std::string>> renamed;  // from, to
  std::vector<StoredColour> newColours;
  bool sceneRestored = false;
  bool sceneKept = false;  // the backup had a scene, the present one stays
};

Result<RestorePlan> planRestore(GalleryContents backup, ManejadorDatos& datos);

// What the plan will do, in a few lines for the question before it is written.
std::string describeRestore(const RestorePlan& plan);

Status applyRestore(const RestorePlan& plan, ManejadorDatos& datos, const platform::DeviceFiles& files);

// "Ana" if free, else "Ana (2)", "Ana (3)", ... the first free one; a name
// that is a variant already ("Ana (2)") counts on from its number.
std::string freeVariant(const std::string& name, const std::unordered_set<std::string>& taken);

}  // namespace quilmera::sharing
