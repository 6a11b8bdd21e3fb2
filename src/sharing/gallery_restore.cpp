/*
 * Collects the stored gallery into a backup's contents, and adds such contents to what is stored.
 * Gathering leaves out single characters it cannot read, but fails as a whole when the name list,
 * the palette or the scene cannot be loaded. Restoring is split: planRestore only reads the store
 * and settles names, colours and what becomes of the scene, describeRestore words that plan, and
 * applyRestore writes it. Names are not checked again when writing, so a plan holds for the store
 * as it was when planned.
 */
#include "sharing/gallery_restore.h"

#include <algorithm>
#include <unordered_set>

#include "media/icon_file_name.h"
#include "platform/system/translations.h"

namespace quilmera::sharing {
namespace {

constexpr const char* kImportedBackground = "LoadedFondo";
constexpr const char* kImportedBackgroundFile = "LoadedFondo.JPG";

// Matches the name anywhere inside Fondo, so text around it does not matter; an absent Fondo
// counts as no imported picture.
bool showsImportedBackground(const Personajes& scene) {
  return scene.Fondo && scene.Fondo->find(kImportedBackground) != std::string::npos;
}

// Tests only the opening bytes FF D8 FF of a JPEG, not whether the rest decodes. Empty bytes give
// false.
bool isJpeg(const Bytes& bytes) { return bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF; }

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

std::string freeVariant(const std::string& name, const std::unordered_set<std::string>& taken) {
  if (!taken.contains(name)) return name;
  std::string base = name;
  std::size_t n = 2;
  // "Ana (2)" goes on as "Ana (3)", not "Ana (2) (2)".
  if (const std::size_t open = name.rfind(" ("); open != std::string::npos && name.back() == ')') {
    // For "Ana (12)" open is 3 and the size 8, so two characters from position 5 are taken: "12".
    // The base becomes "Ana" and counting starts at 13.
    const std::string digits = name.substr(open + 2, name.size() - open - 3);
    // At most eight digits keep stoul within range. "Ana ()" or "Ana (two)" fails here and is
    // treated as a plain name, giving "Ana (two) (2)".
    if (!digits.empty() && digits.size() < 9 && digits.find_first_not_of("0123456789") == std::string::npos) {
      base = name.substr(0, open);
      n = std::stoul(digits) + 1;
    }
  }
  for (;; ++n) {
    std::string variant = base + " (" + std::to_string(n) + ")";
    if (!taken.contains(variant)) return variant;
  }
}

Result<GatheredGallery> gatherGallery(ManejadorDatos& datos, const platform::DeviceFiles& files) {
  GatheredGallery gathered;
  Result<std::vector<std::string>> names = datos.ObtenerPersonajes();
  if (!names) return fail(names.error());
  std::unordered_set<std::string> kept;
  for (const std::string& name : *names) {
    Result<std::optional<Personaje>> record = datos.Cargar(name);
    // A failed read and a listed name without a record are treated alike.
    if (!record || !*record) {
      gathered.unreadable.push_back(name);
      continue;
    }
    // An icon that cannot be read does not cost the character its place: it goes in with empty
    // bytes.
    Result<Bytes> icon = files.readPrivate(media::iconFileName(name));
    gathered.contents.characters.push_back({name, std::move(**record), icon ? std::move(*icon) : Bytes{}});
    kept.insert(name);
  }
  Result<std::vector<StoredColour>> palette = datos.ObtenerColores();
  if (!palette) return fail(palette.error());
  gathered.contents.palette = std::move(*palette);

  Result<std::optional<Personajes>> scene = datos.CargarPersonajes();
  Result<std::optional<ListaDragables>> props = datos.cargarDraggables();
  if (!scene) return fail(scene.error());
  if (!props) return fail(props.error());
  // With neither a scene nor props stored, the backup carries no scene at all; with just one of
  // them, the other goes in empty.
  if (*scene || *props) {
    BackupScene backup;
    if (*scene) {
      backup.personajes.Fondo = (*scene)->Fondo;
      // Only characters that go with it: a scene name without a record stays behind.
      (*scene)->PersonajesLista.forEach([&](const std::string& name, const StoredPosition& p) {
        if (kept.contains(name)) backup.personajes.PersonajesLista.add(name, p);
      });
    }
    backup.props = props->value_or(ListaDragables{});
    if (showsImportedBackground(backup.personajes))
      if (Result<Bytes> picture = files.readPrivate(kImportedBackgroundFile); picture)
        backup.importedBackground = *picture;
    gathered.contents.scene = std::move(backup);
  }
  return gathered;
}

Result<RestorePlan> planRestore(GalleryContents backup, ManejadorDatos& datos) {
  // All four reads come before any decision, so a store that cannot be read ends the restore
  // without a plan.
  Result<std::vector<std::string>> present = datos.ObtenerPersonajes();
  if (!present) return fail(present.error());
  Result<std::vector<StoredColour>> palette = datos.ObtenerColores();
  if (!palette) return fail(palette.error());
  Result<std::optional<Personajes>> scene = datos.CargarPersonajes();
  if (!scene) return fail(scene.error());
  Result<std::optional<ListaDragables>> props = datos.cargarDraggables();
  if (!props) return fail(props.error());

  RestorePlan plan;
  std::unordered_set<std::string> taken(present->begin(), present->end());
  std::vector<std::pair<std::string, std::string>> names;  // backup name -> stored name
  for (BackupCharacter& c : backup.characters) {
    // Each name given joins taken at once, so characters of the backup cannot collide with each
    // other. With "Ana" stored and "Ana" and "Ana (2)" in the backup, the first becomes "Ana (2)"
    // and the second "Ana (3)".
    std::string name = freeVariant(c.name, taken);
    taken.insert(name);
    if (name != c.name) {
      plan.renamed.emplace_back(c.name, name);
      // A record whose own name differs from its listed name keeps it.
      if (c.record.Name == c.name) c.record.Name = name;
    }
    // Noted before c.name is overwritten: the scene below still uses the old names and is
    // translated through these pairs.
    names.emplace_back(c.name, name);
    c.name = std::move(name);
    if (!isJpeg(c.icon)) c.icon.clear();  // a picture of another kind would never show
  }
  // With red stored and red, blue, blue in the backup, newColours is just blue, so the count in
  // the question is the number really added.
  for (const StoredColour& colour : backup.palette) {
    if (std::find(palette->begin(), palette->end(), colour) != palette->end()) continue;
    if (std::find(plan.newColours.begin(), plan.newColours.end(), colour) != plan.newColours.end()) continue;
    plan.newColours.push_back(colour);
  }
  if (backup.scene) {
    // A stored scene still counts as empty if it has no characters, no background text and no
    // props; any one of these keeps it.
    const bool presentEmpty =
        (!*scene || ((*scene)->PersonajesLista.empty() && (*scene)->Fondo.value_or("").empty())) &&
        (!*props || (*props)->empty());
    if (presentEmpty) {
      BackupScene renamedScene;
      renamedScene.personajes.Fondo = backup.scene->personajes.Fondo;
      backup.scene->personajes.PersonajesLista.forEach([&](const std::string& name, const StoredPosition& p) {
        const auto to = std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.first == name; });
        renamedScene.personajes.PersonajesLista.add(to->second, p);
      });
      renamedScene.props = std::move(backup.scene->props);
      if (isJpeg(backup.scene->importedBackground))
        renamedScene.importedBackground = std::move(backup.scene->importedBackground);
      backup.scene = std::move(renamedScene);
      plan.sceneRestored = true;
    } else {
      // The scene must leave the contents too, because applyRestore goes by in.scene and not by
      // the flags. Both flags stay false when the backup had no scene.
      backup.scene.reset();
      plan.sceneKept = true;
    }
  }
  plan.incoming = std::move(backup);
  return plan;
}

std::string describeRestore(const RestorePlan& plan) {
  const std::size_t n = plan.incoming.characters.size();
  const std::string count = n == 1 ? platform::tr("1 character will be added")
                                   : platform::tr("{} characters will be added", {std::to_string(n)});
  std::string text;
  if (plan.renamed.empty()) {
    text = count + ".";
  } else {
    // Five renames list the first three pairs and then "and 2 more".
    std::string renamed;
    constexpr std::size_t kShown = 3;
    for (std::size_t i = 0; i < plan.renamed.size() && i < kShown; ++i)
      renamed +=
          (i ? ", " : "") + platform::tr("{} as {}", {quoted(plan.renamed[i].first), quoted(plan.renamed[i].second)});
    if (plan.renamed.size() > kShown)
      renamed = platform::tr("{} and {} more", {renamed, std::to_string(plan.renamed.size() - kShown)});
    text = platform::tr("{}; names already taken get a new one: {}.", {count, renamed});
  }
  if (!plan.newColours.empty()) {
    text += " " + (plan.newColours.size() == 1
                       ? platform::tr("1 colour joins the palette.")
                       : platform::tr("{} colours join the palette.", {std::to_string(plan.newColours.size())}));
  }
  if (plan.sceneRestored) text += " " + platform::tr("The scene is restored.");
  if (plan.sceneKept) text += " " + platform::tr("Your scene stays as it is.");
  return text;
}

Status applyRestore(const RestorePlan& plan, ManejadorDatos& datos, const platform::DeviceFiles& files) {
  const GalleryContents& in = plan.incoming;
  // The picture a restored scene shows must be there before the scene names it.
  if (in.scene && !in.scene->importedBackground.empty())
    if (Status written = files.writePrivate(kImportedBackgroundFile, in.scene->importedBackground); !written)
      return written;

  // The transaction is not passed to the calls below, which write through the same store, so it
  // has to stay in scope until the commit.
  Result<platform::PreferenceStore::Transaction> transaction = datos.store().beginTransaction();
  if (!transaction) return fail(transaction.error());
  std::vector<ManejadorDatos::NamedCharacter> characters;
  characters.reserve(in.characters.size());
  for (const BackupCharacter& c : in.characters) characters.push_back({c.name, c.record});
  if (Status stored = datos.guardarVarios(characters); !stored) return stored;
  for (const StoredColour& colour : plan.newColours)
    if (Status stored = datos.guardarColor(colour); !stored) return stored;
  if (in.scene) {
    if (Status stored = datos.guardarPersonajes(in.scene->personajes); !stored) return stored;
    if (Status stored = datos.guardarDrags(in.scene->props); !stored) return stored;
  }
  if (Status committed = transaction->commit(); !committed) return committed;

  // Icons after the records, as a save does: a missing icon only shows as none.
  for (const BackupCharacter& c : in.characters) {
    // Empty means that the backup had no icon or that planRestore cleared it for not being a JPEG.
    if (c.icon.empty()) continue;
    if (Status written = files.writePrivate(media::iconFileName(c.name), c.icon); !written)
      return fail("the characters were restored, but an icon could not be written: " + written.error());
  }
  return {};
}

}  // namespace quilmera::sharing
