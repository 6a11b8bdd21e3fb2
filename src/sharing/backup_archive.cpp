/*
 * Packs a gallery into the bytes of one zip archive and unpacks such bytes again. The writer turns
 * each document into text, keeps those texts alive in one vector and hands the zip writer views of
 * them, in a fixed order with the mimetype first. The reader checks the mimetype and version
 * before it parses anything else, then moves through the entries by name, removing each from a map
 * as it is used. Whatever is left in the map at the end is foreign and fails the whole read.
 * Contents are returned only after that last check, so a caller gets all or an error.
 */
#include "sharing/backup_archive.h"

#include <map>
#include <set>

#include "platform/system/translations.h"
#include "platform/system/utf8.h"
#include "platform/system/zip_archive.h"
#include "records/helper.h"

namespace quilmera::sharing {
namespace {

constexpr std::string_view kMimeType = "application/vnd.quilmera.backup";
constexpr std::string_view kVersion = "1";

// A gallery of ten thousand characters with icons fits; a bomb does not.
constexpr ZipLimits kLimits{
    .maxEntries = 2 * 10000 + 16, .maxEntryBytes = std::size_t{32} << 20, .maxTotalBytes = std::size_t{512} << 20};

// Both overloads return views, not copies, so the text or picture must outlive the span.
std::span<const std::byte> bytesOf(const std::string& text) { return std::as_bytes(std::span(text)); }
std::span<const std::byte> bytesOf(const Bytes& bytes) { return std::as_bytes(std::span(bytes)); }
std::string textOf(const std::vector<std::byte>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
Bytes bytesFrom(const std::vector<std::byte>& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return {data, data + bytes.size()};
}

// Positions count from 0 in the code and from 1 in the archive: the character at index 0 is
// characters/1.xml with icons/1.jpg.
std::string characterEntry(std::size_t i) { return "characters/" + std::to_string(i + 1) + ".xml"; }
std::string iconEntry(std::size_t i) { return "icons/" + std::to_string(i + 1) + ".jpg"; }

const char* const kForeign = platform::translatable("This file is not a Quilmera backup.");

Error damaged(const std::string& what) {
  return fail(platform::fill(platform::translatable("This backup is damaged ({}). Nothing was restored."), {what}));
}

// For required documents: a missing or unparsable entry is an error that names it. A parsed entry
// is erased, which marks it as known for the leftover check.
template <class T>
Result<T> document(std::map<std::string, std::vector<std::byte>>& entries, const std::string& name) {
  const auto found = entries.find(name);
  if (found == entries.end()) return damaged(name + " is missing");
  Result<T> value = Helper::Deserialize<T>(textOf(found->second));
  if (!value) return damaged(name + ": " + value.error());
  entries.erase(found);
  return value;
}

// For optional pictures: a missing entry is no error and gives empty bytes, which the contents
// structs read as no picture.
Bytes take(std::map<std::string, std::vector<std::byte>>& entries, const std::string& name) {
  const auto found = entries.find(name);
  if (found == entries.end()) return {};
  Bytes bytes = bytesFrom(found->second);
  entries.erase(found);
  return bytes;
}

// The length is counted in bytes, so 200 allows only 100 letters of two bytes each.
bool isPlainName(std::string_view name) {
  if (name.empty() || name.size() > kMaxBackupName || firstInvalidUtf8(name) != std::string_view::npos) return false;
  // The cast matters where char is signed: the bytes of a non-ASCII letter would be negative there
  // and fail the control character test.
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

}  // namespace

Result<std::vector<std::byte>> backupArchiveBytes(const GalleryContents& contents) {
  // The documents live until the archive is written: entries only view them.
  std::vector<std::string> texts;
  // The entries point into these strings, and a short string holds its characters inside itself,
  // so the vector must not reallocate. The 8 covers mimetype, version, gallery, palette and four
  // scene documents; with 3 characters that makes 11. Raise it when another document is kept.
  texts.reserve(contents.characters.size() + 8);
  const auto keep = [&texts](std::string text) -> const std::string& { return texts.emplace_back(std::move(text)); };

  std::vector<ZipEntryToWrite> entries;
  // Must stay the first entry, because the reader looks for it at the front of the archive.
  entries.push_back({"mimetype", bytesOf(keep(std::string(kMimeType))), ZipStorage::stored});
  entries.push_back({"version", bytesOf(keep(std::string(kVersion))), ZipStorage::stored});
  TextList names;
  for (const BackupCharacter& c : contents.characters) names.emplace_back(c.name);
  entries.push_back({"gallery.xml", bytesOf(keep(Helper::Serialize(names)))});
  // The number follows the character, not the icon: if only the second of two characters has an
  // icon, the archive holds icons/2.jpg and no icons/1.jpg.
  for (std::size_t i = 0; i < contents.characters.size(); ++i) {
    const BackupCharacter& c = contents.characters[i];
    entries.push_back({characterEntry(i), bytesOf(keep(Helper::Serialize(c.record)))});
    // JPG data does not deflate.
    if (!c.icon.empty()) entries.push_back({iconEntry(i), bytesOf(c.icon), ZipStorage::stored});
  }
  entries.push_back({"palette.xml", bytesOf(keep(Helper::Serialize(contents.palette)))});
  if (const std::optional<BackupScene>& scene = contents.scene) {
    TextList sceneNames;
    std::vector<StoredPosition> positions;
    // One walk fills both lists, so the name and the position at the same index belong together;
    // the reader pairs them by index.
    scene->personajes.PersonajesLista.forEach([&](const std::string& name, const StoredPosition& p) {
      sceneNames.emplace_back(name);
      positions.push_back(p);
    });
    entries.push_back({"scene/characters.xml", bytesOf(keep(Helper::Serialize(sceneNames)))});
    entries.push_back({"scene/positions.xml", bytesOf(keep(Helper::Serialize(positions)))});
    entries.push_back({"scene/background.xml", bytesOf(keep(Helper::Serialize(scene->personajes.Fondo)))});
    entries.push_back({"scene/props.xml", bytesOf(keep(Helper::Serialize(scene->props)))});
    if (!scene->importedBackground.empty())
      entries.push_back({"scene/background.jpg", bytesOf(scene->importedBackground), ZipStorage::stored});
  }
  return zipArchiveBytes(entries);
}

Result<GalleryContents> readBackupArchive(std::span<const std::byte> archive) {
  Result<std::vector<ZipEntry>> read = readZipArchive(archive, kLimits);
  if (!read) return fail(platform::fill(platform::translatable("This file cannot be restored: {}."), {read.error()}));
  if (read->empty() || read->front().name != "mimetype" || textOf(read->front().bytes) != kMimeType) {
    return fail(kForeign);
  }
  std::map<std::string, std::vector<std::byte>> entries;
  for (ZipEntry& e : *read) entries.emplace(std::move(e.name), std::move(e.bytes));
  entries.erase("mimetype");

  const auto version = entries.find("version");
  if (version == entries.end()) return damaged("it has no version");
  // Compared before any document is parsed, so a changed format is reported as a version matter
  // and not as damage.
  if (textOf(version->second) != kVersion) {
    return fail(platform::translatable("This backup comes from a newer Quilmera: update the app to restore it."));
  }
  entries.erase(version);

  GalleryContents contents;
  Result<TextList> names = document<TextList>(entries, "gallery.xml");
  if (!names) return fail(names.error());
  // Serves twice: it refuses a name listed again in the gallery, and later tells which names the
  // scene may use.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < names->size(); ++i) {
    const std::optional<std::string>& name = (*names)[i];
    if (!name || !isPlainName(*name)) return damaged("a character's name is empty, too long or not text");
    if (!seen.insert(*name).second) return damaged("\"" + *name + "\" is listed twice");
    Result<Personaje> record = document<Personaje>(entries, characterEntry(i));
    if (!record) return fail(record.error());
    contents.characters.push_back({*name, std::move(*record), take(entries, iconEntry(i))});
  }
  Result<std::vector<StoredColour>> palette = document<std::vector<StoredColour>>(entries, "palette.xml");
  if (!palette) return fail(palette.error());
  contents.palette = std::move(*palette);

  // This entry alone decides whether there is a scene. Without it, any other scene entry stays in
  // the map and is refused at the end.
  if (entries.contains("scene/characters.xml")) {
    Result<TextList> sceneNames = document<TextList>(entries, "scene/characters.xml");
    if (!sceneNames) return fail(sceneNames.error());
    Result<std::vector<StoredPosition>> positions =
        document<std::vector<StoredPosition>>(entries, "scene/positions.xml");
    if (!positions) return fail(positions.error());
    Result<std::optional<std::string>> background =
        document<std::optional<std::string>>(entries, "scene/background.xml");
    if (!background) return fail(background.error());
    Result<ListaDragables> props = document<ListaDragables>(entries, "scene/props.xml");
    if (!props) return fail(props.error());
    // The loop below indexes the positions by the names' index, so the sizes must match first.
    if (sceneNames->size() != positions->size()) return damaged("the scene's names and positions differ");
    BackupScene scene;
    scene.personajes.Fondo = std::move(*background);
    for (std::size_t i = 0; i < sceneNames->size(); ++i) {
      const std::optional<std::string>& name = (*sceneNames)[i];
      // Refuses a null name, a name outside the gallery and a name that stands on the scene twice.
      if (!name || !seen.contains(*name) || scene.personajes.PersonajesLista.contains(*name)) {
        return damaged("the scene names a character the backup does not hold");
      }
      scene.personajes.PersonajesLista.add(*name, (*positions)[i]);
    }
    scene.props = std::move(*props);
    scene.importedBackground = take(entries, "scene/background.jpg");
    contents.scene = std::move(scene);
  }
  // Also catches numbered entries beyond the list: with three names, icons/4.jpg is never taken
  // and ends up here. The message names the leftover that sorts first.
  if (!entries.empty()) return fail(std::string(kForeign) + " (it holds \"" + entries.begin()->first + "\")");
  return contents;
}

}  // namespace quilmera::sharing
