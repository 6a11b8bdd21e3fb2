/*
 * Follows a gallery through backup and restore: its contents become a zip, the zip is read back or
 * refused with a message, a plan is worked out against what the store already holds, and the plan
 * is applied. sample() supplies the contents, and archiveWith() rebuilds their archive with chosen
 * entries changed, so a refusal traces back to that change. A plan is made before it is applied,
 * and the store can change in between, which the last test uses to make applying fail.
 */
#include <gtest/gtest.h>

#include "media/icon_file_name.h"
#include "platform/system/zip_archive.h"
#include "records/helper.h"
#include "sharing/backup_archive.h"
#include "sharing/gallery_restore.h"
#include "support/test_services.h"

namespace quilmera::sharing {
namespace {

// Compared whole after a round trip, so the picture bytes have to come back unaltered.
const Bytes kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4};

// The name is stored inside the record as well as beside it in the gallery, so a restore under a
// new name has to change both.
Personaje record(const std::string& name, const std::string& bio) {
  Personaje p(name);
  p.Resumen = bio;
  p.Elementos = std::vector<Elemento>{
      Elemento(std::string("boca_3"), StoredColour{1, 0.5f, 0, 1}, std::string("boca"), true, StoredPosition{0, 2, 0})};
  return p;
}

// Holds awkward content on purpose: a name with path separators, markup characters in one text, an
// empty other text, and a scene that lists the two characters in the opposite order to the
// gallery.
GalleryContents sample() {
  GalleryContents g;
  g.characters.push_back({"Ana", record("Ana", "likes <tea> & cake"), kJpeg});
  g.characters.push_back({"Bo ../../x", record("Bo ../../x", ""), kJpeg});
  g.palette = {{1, 0, 0, 1}, {0, 0.5f, 1, 1}};
  BackupScene scene;
  scene.personajes.PersonajesLista.add("Bo ../../x", {3, 4, 0});
  scene.personajes.PersonajesLista.add("Ana", {-1, 2, 0});
  scene.personajes.Fondo = "LoadedFondo";
  scene.props = {ObjetoDragable(1, 2, std::string("animal_3")),
                 ObjetoDragableLetra(5, 6, std::string("TextoDrag1"), std::string("texto_2"), std::string("hi"))};
  scene.importedBackground = kJpeg;
  g.scene = std::move(scene);
  return g;
}

// Points into the string without copying, so the string must outlive the view.
std::span<const std::byte> view(const std::string& text) { return std::as_bytes(std::span(text)); }

// An archive of our own entries, with the given ones replaced or added.
std::vector<std::byte> archiveWith(const GalleryContents& g, const std::map<std::string, std::string>& replaced,
                                   const std::vector<std::string>& dropped = {}) {
  Result<std::vector<ZipEntry>> entries = readZipArchive(*backupArchiveBytes(g));
  EXPECT_TRUE(entries.ok());
  std::map<std::string, std::string> texts;
  // The map sorts by name, so the archive's own entry order is kept here.
  std::vector<std::string> order;
  for (const ZipEntry& e : *entries) {
    order.push_back(e.name);
    texts[e.name] = std::string(reinterpret_cast<const char*>(e.bytes.data()), e.bytes.size());
  }
  for (const auto& [name, text] : replaced) {
    // A name the archive doesn't have yet, such as icons/7.jpg, is added at the end.
    if (!texts.contains(name)) order.push_back(name);
    texts[name] = text;
  }
  // These entries hold views into texts, which must stay unchanged until the zip is written.
  std::vector<ZipEntryToWrite> out;
  for (const std::string& name : order)
    if (std::find(dropped.begin(), dropped.end(), name) == dropped.end())
      out.push_back({name, view(texts[name]), ZipStorage::deflated});
  Result<std::vector<std::byte>> bytes = zipArchiveBytes(out);
  EXPECT_TRUE(bytes.ok());
  return *bytes;
}

TEST(BackupArchive, ReadsBackWhatItWrote) {
  const GalleryContents g = sample();
  Result<std::vector<std::byte>> bytes = backupArchiveBytes(g);
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  Result<GalleryContents> back = readBackupArchive(*bytes);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(*back, g);

  // A gallery with nothing in it still gives a readable archive and is not taken for a damaged
  // one.
  GalleryContents empty;
  Result<GalleryContents> none = readBackupArchive(*backupArchiveBytes(empty));
  ASSERT_TRUE(none.ok()) << none.error();
  EXPECT_EQ(*none, empty);
}

TEST(BackupArchive, DamagedForeignAndNewerFilesAreRefused) {
  const GalleryContents g = sample();
  const std::string notZip = "PK not really";
  const std::vector<std::byte> whole = *backupArchiveBytes(g);
  // Keeps the first two thirds, so the zip's directory end record, which stands last, is cut off.
  const std::vector<std::byte> truncated(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 2 / 3));
  const std::vector<std::byte> otherZip = [] {
    const std::string text = "hello";
    const std::vector<ZipEntryToWrite> e = {{"readme.txt", view(text), ZipStorage::deflated}};
    return *zipArchiveBytes(e);
  }();
  // Two names, as in the sample, so the count still fits the records and only the repetition is
  // wrong.
  const std::string twice = Helper::Serialize(TextList{std::string("Ana"), std::string("Ana")});
  // Again two names, with only the first one at fault.
  const std::string blank = Helper::Serialize(TextList{std::string(""), std::string("Bo ../../x")});
  const std::string stranger = Helper::Serialize(TextList{std::string("Zed")});
  // Record entries go by number, so dropping characters/2.xml takes away one of the sample's two
  // characters, and icons/7.jpg belongs to neither. The damaged record is well-formed XML and
  // fails only when its values are read.
  const struct {
    const char* what;
    std::vector<std::byte> bytes;
    std::string message;  // the start of it
  } cases[] = {
      {"not a zip", {view(notZip).begin(), view(notZip).end()}, "This file cannot be restored: not a readable zip"},
      {"truncated", truncated, "This file cannot be restored: not a readable zip"},
      {"another zip", otherZip, "This file is not a Quilmera backup."},
      {"a newer version", archiveWith(g, {{"version", "2"}}), "This backup comes from a newer Quilmera"},
      {"a record missing", archiveWith(g, {}, {"characters/2.xml"}),
       "This backup is damaged (characters/2.xml is missing)"},
      {"a damaged record", archiveWith(g, {{"characters/1.xml", "<Personaje><X>x</X></Personaje>"}}),
       "This backup is damaged (characters/1.xml"},
      {"a name twice", archiveWith(g, {{"gallery.xml", twice}}), "This backup is damaged"},
      {"an empty name", archiveWith(g, {{"gallery.xml", blank}}), "This backup is damaged"},
      {"a scene of strangers", archiveWith(g, {{"scene/characters.xml", stranger}}), "This backup is damaged"},
      {"an entry of nobody's", archiveWith(g, {{"icons/7.jpg", "x"}}), "This file is not a Quilmera backup."},
      {"a palette that is no palette", archiveWith(g, {{"palette.xml", "<ArrayOfString/>"}}), "This backup is damaged"},
  };
  for (const auto& c : cases) {
    Result<GalleryContents> read = readBackupArchive(c.bytes);
    ASSERT_FALSE(read.ok()) << c.what;
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // message begins.
    EXPECT_EQ(read.error().rfind(c.message, 0), 0u) << c.what << ": " << read.error();
  }
}

TEST(BackupRestore, FreeVariants) {
  // A number already in brackets is counted up, not added to: "Ana (2)" gives "Ana (3)". "Bo (2)"
  // moves on to 3 although plain "Bo" is free, and "Cy (x)" has no number, so it gets a whole new
  // suffix.
  const std::unordered_set<std::string> taken = {"Ana", "Ana (2)", "Bo (2)", "Cy (x)"};
  const struct {
    std::string name, expected;
  } cases[] = {
      {"Zoë", "Zoë"}, {"Ana", "Ana (3)"}, {"Ana (2)", "Ana (3)"}, {"Bo (2)", "Bo (3)"}, {"Cy (x)", "Cy (x) (2)"},
  };
  for (const auto& c : cases) EXPECT_EQ(freeVariant(c.name, taken), c.expected) << c.name;
}

class Restore : public ::testing::Test {
 protected:
  quilmera::testing::TestServices services;
  // Built from the store of services, so it must stay declared after it: members are initialised
  // in the order of declaration.
  ManejadorDatos datos{services->store()};
  const platform::DeviceFiles& files() { return services->files(); }
};

TEST_F(Restore, IntoAnEmptyGalleryEverythingComesBack) {
  const GalleryContents g = sample();
  Result<RestorePlan> plan = planRestore(g, datos);
  ASSERT_TRUE(plan.ok()) << plan.error();
  EXPECT_TRUE(plan->renamed.empty());
  // No scene is stored yet, so the one in the backup is taken over.
  EXPECT_TRUE(plan->sceneRestored);
  ASSERT_TRUE(applyRestore(*plan, datos, files()).ok());

  Result<GatheredGallery> now = gatherGallery(datos, files());
  ASSERT_TRUE(now.ok()) << now.error();
  // Gathering the gallery again and comparing it whole covers records, pictures, palette and scene
  // at once.
  EXPECT_EQ(now->contents, g);
  // Names with separators stay inside the private folder, encoded.
  EXPECT_FALSE(std::filesystem::exists(services.folder() / "x.JPG"));
}

TEST_F(Restore, IntoAFullGalleryAddsBesideAndKeepsTheScene) {
  // Sets up a clash with the sample on three counts: a character called Ana, a palette colour, and
  // a scene of its own.
  ASSERT_TRUE(datos.guardar(record("Ana", "the first Ana"), "Ana").ok());
  ASSERT_TRUE(datos.guardarColor({1, 0, 0, 1}).ok());
  Personajes scene;
  scene.PersonajesLista.add("Ana", {9, 9, 0});
  ASSERT_TRUE(datos.guardarPersonajes(scene).ok());

  Result<RestorePlan> plan = planRestore(sample(), datos);
  ASSERT_TRUE(plan.ok()) << plan.error();
  EXPECT_EQ(plan->renamed, (std::vector<std::pair<std::string, std::string>>{{"Ana", "Ana (2)"}}));
  // Red is in both palettes, so only the sample's second colour is new.
  EXPECT_EQ(plan->newColours, (std::vector<StoredColour>{{0, 0.5f, 1, 1}}));
  EXPECT_TRUE(plan->sceneKept);
  EXPECT_EQ(describeRestore(*plan),
            "2 characters will be added; names already taken get a new one: \"Ana\" as \"Ana (2)\". "
            "1 colour joins the palette. Your scene stays as it is.");
  ASSERT_TRUE(applyRestore(*plan, datos, files()).ok());

  EXPECT_EQ(datos.ObtenerPersonajes(), (std::vector<std::string>{"Ana", "Ana (2)", "Bo ../../x"}));
  EXPECT_EQ(datos.Cargar("Ana")->value().Resumen, "the first Ana");
  EXPECT_EQ(datos.Cargar("Ana (2)")->value().Resumen, "likes <tea> & cake");
  // The name inside the record follows the new name too.
  EXPECT_EQ(datos.Cargar("Ana (2)")->value().Name, "Ana (2)");
  EXPECT_EQ(datos.ObtenerColores(), (std::vector<StoredColour>{{1, 0, 0, 1}, {0, 0.5f, 1, 1}}));
  EXPECT_EQ(datos.CargarPersonajes()->value(), scene);
  // The picture is stored under the file name made from the new name.
  EXPECT_EQ(files().readPrivate(media::iconFileName("Ana (2)")), kJpeg);
}

TEST_F(Restore, AFailureHalfWayLeavesTheGalleryAsItWas) {
  ASSERT_TRUE(datos.guardar(record("Ana", "kept"), "Ana").ok());
  Result<RestorePlan> plan = planRestore(sample(), datos);
  ASSERT_TRUE(plan.ok());
  // The palette goes bad after the plan: the characters are written first
  // in the transaction, then the palette's read fails.
  ASSERT_TRUE(
      datos.store().setString(ManejadorDatos::kColores, "<ArrayOfColor><Color><r>x</r></Color></ArrayOfColor>").ok());
  // The plan was made while the palette could still be read, so the failure comes up only while
  // applying.
  const Status restored = applyRestore(*plan, datos, files());
  ASSERT_FALSE(restored.ok());
  // The characters written before the failure are rolled back, leaving only the one that was
  // there.
  EXPECT_EQ(datos.ObtenerPersonajes(), (std::vector<std::string>{"Ana"}));
  EXPECT_EQ(datos.Cargar("Ana (2)"), std::optional<Personaje>());
  EXPECT_EQ(datos.CargarPersonajes(), std::optional<Personajes>());
}

}  // namespace
}  // namespace quilmera::sharing
