/*
 * Writes a small folder of PNGs and a manifest to the temporary directory and reads it back
 * through a ResourceStore, singly and as numbered sets. The folder is made afresh for each fixture
 * test, and each test builds its own store on it, so no cached sprite carries over. Several tests
 * delete or overwrite files after a load: what still comes back must be from memory, and what
 * fails must have gone to disk. Splitting a path into folder and name is checked apart, without
 * files.
 */
#include "platform/resources/resource_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/render/bitmap.h"
#include "platform/resources/resource_path.h"

namespace quilmera::platform {
namespace {

namespace fs = std::filesystem;

// An opaque picture of one colour. The red value tells the pictures apart, so a test can see which
// file a pixel came from.
Bitmap solid(int w, int h, std::uint8_t red) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = b.pixel(x, y);
      p[0] = red, p[1] = 10, p[2] = 20, p[3] = 255;
    }
  return b;
}

// Makes the parent folders first, because ofstream does not create them. The stream is a
// temporary, closed at the end of its statement, so the file is complete on return.
void writeFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// assets/: Sprites/ojos holds ojos_0 (trimmed, in the manifest), ojos_1
// (untrimmed), no ojos_2 and a stray ojos_3; mascara at the root; a picture
// outside the asset folder that no path may reach.
class ResourceStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart; clearing the folder drops
    // what an aborted run may have left.
    base_ = fs::temp_directory_path() / ("resource_store_test_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    root_ = base_ / "assets";
    fs::path eyes = root_ / "Sprites/ojos";
    writeFile(eyes / "ojos_0.png", encodePng(solid(2, 3, 200)));
    writeFile(eyes / "ojos_1.png", encodePng(solid(4, 4, 100)));
    writeFile(eyes / "ojos_3.png", encodePng(solid(4, 4, 50)));
    // Shares the beginning of its name with the ojos set, which must not pick it up.
    writeFile(eyes / "ojosCompra_0.png", encodePng(solid(5, 5, 70)));
    writeFile(eyes / "broken_0.png", {1, 2, 3, 4});
    std::ofstream(eyes / "manifest.txt") << "# name canvasW canvasH x y w h\n"
                                         << "ojos_0 8 8 1 2 2 3\n"
                                         << "ojos_1 8 8 0 0 9 9\n"          // outside its canvas: ignored
                                         << "ojosCompra_0 16 16 1 1 2 2\n"  // wrong size: ignored
                                         << "garbage line\n";
    writeFile(root_ / "mascara.png", encodePng(solid(1, 1, 0)));
    // This file exists, so "../secret" has to be refused for its path and not because nothing is
    // there.
    writeFile(base_ / "secret.png", encodePng(solid(3, 3, 9)));
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path base_, root_;
};

TEST_F(ResourceStoreTest, SingleAndSetReachTheSamePicture) {
  ResourceStore store(root_);
  std::vector<SpritePtr> set = store.loadAll("Sprites/ojos/ojos");
  ASSERT_EQ(set.size(), 2u);  // stops at the gap: ojos_3 is not part of the set
  // Compares pointers, not pixels: a set and a single load must hand out the same sprite object.
  EXPECT_EQ(set[0], store.load("Sprites/ojos/ojos_0"));
  EXPECT_EQ(set[1], store.load("Sprites/ojos/ojos_1"));
  EXPECT_EQ(set[0]->name(), "ojos_0");
  EXPECT_EQ(set[0]->width(), 8);
  EXPECT_EQ(set[0]->height(), 8);
  EXPECT_EQ(set[0]->content(), (PixelRect{1, 2, 2, 3}));
  EXPECT_EQ(set[0]->pixelAt(0, 0).a, 0);  // margin of the canvas
  // pixelAt takes canvas coordinates. The content starts at x 1, y 2, so this is the first stored
  // pixel.
  EXPECT_EQ(set[0]->pixelAt(1, 2).r, 200);
  // Manifest entries that do not fit the stored pixels leave them untrimmed.
  EXPECT_EQ(set[1]->content(), (PixelRect{0, 0, 4, 4}));
  SpritePtr compra = store.load("Sprites/ojos/ojosCompra_0");
  ASSERT_TRUE(compra);
  EXPECT_EQ(compra->width(), 5);
  EXPECT_EQ(store.loadAll("Sprites/ojos/ojosCompra").size(), 1u);
  ASSERT_TRUE(store.load("mascara"));
  EXPECT_EQ(store.load("mascara")->name(), "mascara");
}

TEST_F(ResourceStoreTest, MissingDamagedAndEscapingPathsYieldNothing) {
  ResourceStore store(root_);
  // Besides missing and damaged files, the list holds other spellings of ojos_0, which does exist:
  // a doubled slash, a dot folder, a trailing slash, backslashes and the extension. Only the plain
  // spelling may load.
  for (const char* path :
       {"", "Sprites/ojos/ojos_2", "Sprites/ojos/ojos", "Sprites/none/none_0", "Sprites/ojos/broken_0", "../secret",
        "Sprites/../../secret", "/etc/passwd", "Sprites//ojos/ojos_0", "Sprites/./ojos/ojos_0", "Sprites/ojos/ojos_0/",
        "Sprites\\ojos\\ojos_0", "Sprites/ojos/ojos_0.png"}) {
    EXPECT_FALSE(store.load(path)) << path;
  }
  for (const char* path : {"", "Sprites/ojos/nada", "Sprites/ojos/broken", "../secret", "/tmp/x"})
    EXPECT_TRUE(store.loadAll(path).empty()) << path;
  EXPECT_FALSE(store.load(fs::absolute(base_ / "secret").string()));
}

TEST(ResourcePath, SplitsFolderAndName) {
  auto p = parseResourcePath("Sprites/fondo/fondo_3");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->folder, "Sprites/fondo");
  EXPECT_EQ(p->name, "fondo_3");
  p = parseResourcePath("mascara");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->folder, "");
  EXPECT_EQ(p->name, "mascara");
  EXPECT_FALSE(parseResourcePath("a/../b"));
  // The explicit length 3 carries the NUL into the view; taken as a C string, the path would end
  // after "a".
  EXPECT_FALSE(parseResourcePath(std::string_view("a\0b", 3)));
}

TEST_F(ResourceStoreTest, RepeatedLoadsComeFromTheCache) {
  ResourceStore store(root_);
  SpritePtr first = store.load("Sprites/ojos/ojos_1");
  ASSERT_TRUE(first);
  // With the file gone, the next load can succeed only from memory.
  fs::remove(root_ / "Sprites/ojos/ojos_1.png");
  EXPECT_EQ(store.load("Sprites/ojos/ojos_1"), first);  // not read again
  EXPECT_EQ(store.loadAll("Sprites/ojos/ojos").size(), 2u);
  // From here the disk decides again: ojos_0 is found and ojos_1 is not, so the set ends after one
  // sprite.
  store.clearCache();
  EXPECT_FALSE(store.load("Sprites/ojos/ojos_1"));
  EXPECT_EQ(store.loadAll("Sprites/ojos/ojos").size(), 1u);
}

// The bound is 2 * (64 + 256) = 640 bytes, and four different sprites are loaded against it. The
// last load must work whether or not ojos_1 was still held.
TEST_F(ResourceStoreTest, CacheStaysWithinItsBound) {
  // Room for about two of the 4 x 4 sprites.
  ResourceStore store(root_, 2 * (4 * 4 * 4 + 256));
  ASSERT_TRUE(store.load("Sprites/ojos/ojos_1"));
  ASSERT_TRUE(store.load("Sprites/ojos/ojos_3"));
  ASSERT_TRUE(store.load("Sprites/ojos/ojos_0"));
  ASSERT_TRUE(store.load("Sprites/ojos/ojosCompra_0"));
  EXPECT_LE(store.cachedBytes(), 2u * (4 * 4 * 4 + 256));
  // Evicted pictures are simply read again.
  EXPECT_TRUE(store.load("Sprites/ojos/ojos_1"));
}

TEST_F(ResourceStoreTest, BackgroundWarmingFillsTheCache) {
  ResourceStore store(root_);
  // The missing set and the refused path must not keep the good set from being warmed.
  store.warmInBackground({"Sprites/ojos/ojos", "Sprites/nada/nada", "../secret"});
  // Has to come before the folder is removed, or the warming could still be reading the files
  // being deleted.
  store.waitForWarming();
  fs::remove_all(root_ / "Sprites");
  std::vector<SpritePtr> set = store.loadAll("Sprites/ojos/ojos");
  ASSERT_EQ(set.size(), 2u);
  for (const SpritePtr& s : set) EXPECT_TRUE(s->hasPixels()) << s->name();  // decoded by the warming
  EXPECT_EQ(set[0]->pixelAt(1, 2).r, 200);
}

TEST_F(ResourceStoreTest, PicturesAreDecodedWhenTheirPixelsAreFirstAskedFor) {
  ResourceStore store(root_);
  std::vector<SpritePtr> set = store.loadAll("Sprites/ojos/ojos");
  ASSERT_EQ(set.size(), 2u);
  // Sizes and trimming come from the header and the manifest alone.
  EXPECT_FALSE(set[0]->hasPixels());
  EXPECT_EQ(set[0]->content(), (PixelRect{1, 2, 2, 3}));
  EXPECT_EQ(set[1]->content(), (PixelRect{0, 0, 4, 4}));
  // Asking for the surface decodes this one sprite; its neighbour in the set stays undecoded until
  // pixelAt asks for it below.
  ASSERT_NE(set[0]->surface(), nullptr);
  EXPECT_TRUE(set[0]->hasPixels());
  EXPECT_FALSE(set[1]->hasPixels());
  EXPECT_EQ(set[1]->pixelAt(0, 0).r, 100);

  // A PNG whose body is damaged, or whose pixels no longer fit its header,
  // shows nothing (no pixels) once asked for.
  std::vector<std::uint8_t> png = encodePng(solid(4, 4, 30));
  // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 leaves the size readable but
  // cuts into the next chunk. The load therefore succeeds and only the decoding fails.
  png.resize(40);
  writeFile(root_ / "Sprites/ojos/cut_0.png", png);
  SpritePtr cut = store.load("Sprites/ojos/cut_0");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->surface(), nullptr);
  EXPECT_EQ(cut->pixelAt(0, 0).a, 0);
  writeFile(root_ / "Sprites/ojos/grown_0.png", encodePng(solid(2, 2, 30)));
  SpritePtr grown = store.load("Sprites/ojos/grown_0");
  ASSERT_TRUE(grown);
  // Overwritten between load and first use: the sprite was announced as 2 x 2 and the file now
  // holds 3 x 3, so decoding must refuse it.
  writeFile(root_ / "Sprites/ojos/grown_0.png", encodePng(solid(3, 3, 30)));
  EXPECT_EQ(grown->surface(), nullptr);
}

}  // namespace
}  // namespace quilmera::platform
