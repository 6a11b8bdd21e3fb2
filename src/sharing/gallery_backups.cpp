/*
 * Writes the whole gallery into a zip in the shared album, and brings such a zip back in two steps
 * with a question between them. Going out, the gathered contents become archive bytes and then a
 * numbered file. Coming back, the picker's answer reaches offerRestore, which reads, parses and
 * plans but stores nothing; the plan waits in offered_ until confirmRestore takes it out and
 * applies it. Each step hands its error on as a Result, to be logged and shown in a panel.
 */
#include "sharing/gallery_backups.h"

#include <cstdint>
#include <span>

#include "editor/scene_access.h"
#include "media/album_permission.h"
#include "platform/engine/core/engine.h"
#include "platform/services/services.h"
#include "platform/system/file_read.h"
#include "platform/system/log.h"
#include "platform/system/permission.h"
#include "platform/system/translations.h"

namespace quilmera::sharing {
namespace {

// The success text in writeBackup spells this folder out again, so both must change together.
constexpr std::string_view kAlbum = "Quilmera";
// Larger files are no backup of a gallery this app keeps.
constexpr std::uintmax_t kMaxBackupFile = std::uintmax_t{600} << 20;

// "1 character" or "N characters" in the interface language.
std::string plural(std::size_t n, const char* one, const char* many) {
  // Zero takes the plural form. The singular text gets no arguments, so it holds its number
  // itself, while many needs a {} for it.
  return n == 1 ? platform::tr(one) : platform::tr(many, {std::to_string(n)});
}

// The chosen file, or why it cannot be a backup, in the user's words.
Result<std::vector<std::uint8_t>> readChosenFile(const std::filesystem::path& file) {
  Result<std::vector<std::uint8_t>> bytes = platform::readWholeFile(file, kMaxBackupFile);
  if (bytes) return bytes;
  // The texts are only marked for translation here: offerRestore logs them as they are and puts
  // them through tr for the panel.
  return fail(bytes.error() == platform::kFileTooLarge
                  ? platform::translatable("This file is too large to be a Quilmera backup.")
                  : platform::translatable("The chosen file cannot be read."));
}

}  // namespace

void GalleryBackups::menuCommand(const std::string& word) {
  if (word == "backup") writeBackup();
}

void GalleryBackups::writeBackup() {
  ControlJuego& juego = controller();
  platform::Services& services = juego.engine()->services();
  if (!media::albumWritable(juego)) return;
  Result<GatheredGallery> gathered = gatherGallery(juego.dataManager(), services.files());
  // A gathering error is carried over into archive, so the one check below covers both steps. Past
  // it gathered is known to hold a value, which the success text relies on.
  Result<std::vector<std::byte>> archive =
      gathered ? backupArchiveBytes(gathered->contents) : Result<std::vector<std::byte>>(fail(gathered.error()));
  if (!archive) {
    platform::log("backup not written: " + archive.error());
    juego.mostrarFallo(platform::tr("The backup could not be made: {}", {archive.error()}));
    return;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(archive->data());
  // The argument counts from 0 and the names from 1, so 0 gives quilmera-backup-1.zip. The name
  // really used is known only from the result.
  Result<std::filesystem::path> saved = services.files().saveToAlbum(
      kAlbum, [](int n) { return std::string(kBackupPrefix) + std::to_string(n + 1) + ".zip"; },
      {data, archive->size()});
  if (!saved) {
    platform::log("backup not written: " + saved.error());
    juego.mostrarFallo(platform::tr("The backup could not be saved: {}", {saved.error()}));
    return;
  }
  const std::string name = saved->filename().string();
  platform::log("Backup saved: " + saved->string());
  // Damaged characters do not make the backup fail: with 12 listed and 2 unreadable, the text
  // counts 10 saved and then says that 2 were left out.
  std::string text = platform::tr("{} saved in {}.",
                                  {plural(gathered->contents.characters.size(), platform::translatable("1 character"),
                                          platform::translatable("{} characters")),
                                   "Quilmera/" + name});
  if (!gathered->unreadable.empty())
    text += " " + plural(gathered->unreadable.size(), platform::translatable("1 damaged character was left out."),
                         platform::translatable("{} damaged characters were left out."));
  juego.PonerTextoPanel("panelConfirmacion", platform::tr("BACKUP SAVED"), text, "btnCerrar", {}, false);
}

void GalleryBackups::restoreBackup() {
  ControlJuego& juego = controller();
  juego.sonidoClick();
  // The answer comes through a callback, so it holds a handle instead of this and looks the
  // controller up again; if that is gone, the answer is dropped.
  platform::ObjectHandle owner = juego.object().handle();
  juego.engine()->services().picker().request({platform::tr("Choose a Quilmera backup"), "application/zip"},
                                              [owner](const std::optional<std::filesystem::path>& file) {
                                                auto* found = owner ? owner->get<ControlJuego>() : nullptr;
                                                if (!file || found == nullptr) return;
                                                found->part<GalleryBackups>().offerRestore(*file);
                                              });
}

void GalleryBackups::offerRestore(const std::filesystem::path& file) {
  ControlJuego& juego = controller();
  // An earlier offer goes first, so a file that fails below leaves no old plan to confirm.
  offered_.reset();
  Result<std::vector<std::uint8_t>> bytes = readChosenFile(file);
  Result<GalleryContents> contents =
      bytes ? readBackupArchive(std::as_bytes(std::span(*bytes))) : Result<GalleryContents>(fail(bytes.error()));
  Result<RestorePlan> plan =
      contents ? planRestore(std::move(*contents), juego.dataManager()) : Result<RestorePlan>(fail(contents.error()));
  if (!plan) {
    platform::log("backup not restored: " + file.string() + ": " + plan.error());
    juego.PonerTextoPanel("panelConfirmacion", platform::tr("NOT RESTORED"), platform::tr(plan.error()), "btnCerrar",
                          {}, false);
    return;
  }
  const std::string text = describeRestore(*plan);
  // The text has to be made before the plan is moved into offered_, which would leave it emptied.
  offered_ = std::move(*plan);
  juego.PonerTextoPanel(
      "panelConfirmar", platform::tr("RESTORE BACKUP?"), text, "btnConfirmar", [this] { confirmRestore(); }, false);
}

void GalleryBackups::confirmRestore() {
  ControlJuego& juego = controller();
  if (!offered_) return;
  // Moving the plan out still leaves offered_ holding a value, so it is reset as well; a second
  // confirmation then stops at the check above.
  const RestorePlan plan = std::move(*offered_);
  offered_.reset();
  if (platform::SceneObject* question = juego.engine()->scenes().find("panelConfirmar")) question->setActive(false);
  platform::Services& services = juego.engine()->services();
  if (Status restored = applyRestore(plan, juego.dataManager(), services.files()); !restored) {
    platform::log("backup not restored: " + restored.error());
    juego.PonerTextoPanel("panelConfirmacion", platform::tr("NOT RESTORED"),
                          platform::tr("Nothing was restored: {}", {platform::tr(restored.error())}), "btnCerrar", {},
                          false);
    return;
  }
  platform::log("Backup restored: " + std::to_string(plan.incoming.characters.size()) +
                (plan.incoming.characters.size() == 1 ? " character" : " characters"));
  if (plan.sceneRestored) juego.reloadStoredScene();
  juego.cargarPersonajes();
  juego.PonerTextoPanel(
      "panelConfirmacion", platform::tr("RESTORED"),
      plural(plan.incoming.characters.size(), platform::translatable("1 character was added to My characters."),
             platform::translatable("{} characters were added to My characters.")),
      "btnCerrar", {}, false);
}

}  // namespace quilmera::sharing
