// Character names that reach icon file names: whatever a name holds, its
// icon is written inside the private folder, under a file of its own, and
// found again by the name.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "editor/temporary_store.h"
#include "media/icon_file_name.h"
#include "media/png_uploader.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/services/services.h"

namespace quilmera::media {
namespace {

namespace fs = std::filesystem;

// Built once on the first call and returned by reference, so the tests share one list and one
// order. The name with a NUL inside passes its length, 8, because a plain literal would end at the
// NUL. Several entries differ only in case, and others already look like escaped text.
const std::vector<std::string>& hostileNames() {
  static const std::vector<std::string> names = {"Ana",
                                                 "ana",
                                                 "ANA",
                                                 "../evil",
                                                 "..",
                                                 ".",
                                                 "a/b",
                                                 "/etc/passwd",
                                                 "-rf",
                                                 "--help",
                                                 "x y",
                                                 std::string("nul\0byte", 8),
                                                 std::string(300, 'z'),
                                                 std::string(300, 'Z'),
                                                 "\xff\xfe invalid",
                                                 "Émile",
                                                 "émile",
                                                 "sendFile",
                                                 "sendfile",
                                                 "LoadedFondo",
                                                 "loadedfondo",
                                                 "%41na",
                                                 "a%2fb",
                                                 "C:\\x",
                                                 "~"};
  return names;
}

TEST(IconFileName, EveryNameGetsItsOwnPlainFileInsideTheFolder) {
  std::set<std::string> seen;
  for (const std::string& name : hostileNames()) {
    const fs::path file = iconFileName(name);
    EXPECT_FALSE(file.is_absolute()) << name;
    // Iterating a path yields its components, so a long name split over several folders has each
    // step checked. The 4 added to the segment length leaves room for an extension such as ".JPG".
    for (const auto& step : file) {
      EXPECT_NE(step, "..") << name;
      EXPECT_NE(step, ".") << name;
      EXPECT_LE(step.string().size(), kSegmentLength + 4) << name;
      EXPECT_NE(step.string().front(), '-') << name;
    }
    // Distinct also on a disk that ignores case: the lower-case forms differ.
    std::string folded = file.generic_string();
    // The cast to unsigned char is required: tolower is undefined for negative values, which bytes
    // such as 0xff become where char is signed.
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The second member of the result is false when the folded path was already there, which means
    // two names share a file.
    EXPECT_TRUE(seen.insert(folded).second) << name << " shares " << folded;
  }
  // These are looked up in lower case because the set holds only folded paths. The list contains
  // both spellings of each name, and neither may take these file names.
  for (const char* app : {"sendfile.jpg", "loadedfondo.jpg"}) EXPECT_EQ(seen.count(app), 0u) << app;
  EXPECT_EQ(iconFileName("ana_2"), fs::path("ana_2.JPG"));
}

// A headless screen filled with one colour per name, a PNGUploader taking
// each name's icon, and the icons read back.
class HostileIcons : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so data must stay declared before
  // folder, which is read from it.
  HostileIcons() : engine(platform::Engine::headless(1080, 1920)), folder(data.folder()) {
    // The uploader reads the saved names when it starts (none here).
    engine->setServices(&data.services());
    platform::SceneObject& screen = engine->scenes().createRoot("Screen");
    screen.setSize({1080, 1920});
    platform::Bitmap white(1, 1);
    // Full white with full alpha lets the tint set in takeIcon come out as the colour on screen.
    for (auto& byte : white.rgba) byte = 255;
    fill = &screen.add<platform::Image>();
    fill->setSprite(platform::Sprite::fromBitmap("white", white));
    uploader = &engine->scenes().createRoot("PNGUploader").add<PNGUploader>();
    engine->runFrame(0.05);
  }
  // The engine holds a pointer to the services inside data, so it has to go first. The fill and
  // uploader pointers refer to objects in its scenes and are not valid afterwards.
  ~HostileIcons() override { engine.reset(); }

  void takeIcon(const std::string& name, platform::Colour colour) {
    fill->setColour(colour);
    uploader->capturarImagen("icon", name);
    // 45 frames of 0.05 s give the capture 2.25 s of engine time to finish. The colour stays
    // unchanged throughout, so whichever of these frames is captured shows it.
    for (int i = 0; i < 45; ++i) engine->runFrame(0.05);
  }

  // A folder of its own: the tests of this suite may run at the same time.
  editor::testing::TemporaryStore data;
  std::unique_ptr<platform::Engine> engine;
  fs::path folder;
  platform::Image* fill = nullptr;
  PNGUploader* uploader = nullptr;
};

TEST_F(HostileIcons, EachNameSavesAndFindsItsOwnIconAndNothingLandsOutsideThePrivateFolder) {
  const std::vector<std::string>& names = hostileNames();
  const auto colourOf = [](std::size_t i) {
    // The 25 names get 25 different red and green pairs. Index 7 gives red 2/4, green 1/4 and blue
    // 1. Neighbouring steps are about 64 apart out of 255, well beyond the tolerance of 8 allowed
    // below for JPG loss.
    return platform::Colour{static_cast<float>(i % 5) / 4, static_cast<float>(i / 5 % 5) / 4, (i % 2) ? 1.0f : 0.0f, 1};
  };
  // All icons are taken before any is looked up, so a name that overwrote an earlier one's file
  // would show the wrong colour.
  for (std::size_t i = 0; i < names.size(); ++i) takeIcon(names[i], colourOf(i));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const platform::SpritePtr icon = uploader->colocarIcono(names[i]);
    ASSERT_TRUE(icon) << i;
    // The sprite's name tells a loaded icon from the placeholder, which is called "camera".
    ASSERT_EQ(icon->name(), "icon " + names[i]) << i;
    const platform::Sprite::Rgba p = icon->pixelAt(icon->width() / 2, icon->height() / 2);
    const platform::Colour want = colourOf(i);
    EXPECT_NEAR(p.r, want.r * 255, 8) << i;
    EXPECT_NEAR(p.g, want.g * 255, 8) << i;
    EXPECT_NEAR(p.b, want.b * 255, 8) << i;
  }
  // Every file written is below DATA/files (beside the preference store's own).
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with("prefs.sqlite3")) continue;
    ++files;
    // A file outside data/files gets a relative path that begins with "..", for example "../x" for
    // one directly in data.
    const fs::path relative = fs::relative(entry.path(), folder / "data" / "files");
    EXPECT_NE(*relative.begin(), "..") << entry.path();
  }
  // An exact count also catches leftover temporary files and two names sharing one file.
  EXPECT_EQ(files, names.size());
}

TEST_F(HostileIcons, IconsAreDecodedAtTheShownSizeAndKeptUntilTakenAgain) {
  takeIcon("Ana", {1, 0, 0, 1});
  const platform::SpritePtr first = uploader->colocarIcono("Ana");
  // A 1024-pixel icon shown 250 pixels wide decodes at a quarter.
  EXPECT_EQ(first->width(), 256);
  // Sprite pointers are compared, not pixels: the second lookup must return the same decoded
  // object.
  EXPECT_EQ(uploader->colocarIcono("Ana"), first);
  takeIcon("Ana", {0, 0, 1, 1});
  const platform::SpritePtr second = uploader->colocarIcono("Ana");
  EXPECT_NE(second, first);
  EXPECT_GT(second->pixelAt(128, 128).b, 200);
}

TEST_F(HostileIcons, AMissingTruncatedOrForeignIconShowsThePlaceholder) {
  takeIcon("Ana", {1, 0, 0, 1});
  const fs::path file = folder / "data" / "files" / iconFileName("Ana");
  // The file is cut before the first lookup of Ana. A lookup made earlier would keep the decoded
  // icon, and the damage would go unseen.
  fs::resize_file(file, fs::file_size(file) / 2);
  const fs::path other = folder / "data" / "files" / iconFileName("Bea");
  { std::ofstream(other) << "not a picture"; }
  // Ana's file is half its length, Bea's holds plain text and Cid has none.
  for (const char* name : {"Ana", "Bea", "Cid"}) {
    const platform::SpritePtr icon = uploader->colocarIcono(name);
    ASSERT_TRUE(icon) << name;
    EXPECT_EQ(icon->name(), "camera") << name;
  }
}

}  // namespace
}  // namespace quilmera::media
