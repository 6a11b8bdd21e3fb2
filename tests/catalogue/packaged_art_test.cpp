// The generated art, as the app reads it: every category's sets, the defaults
// and the pictures the other parts of the app name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "catalogue/button_pictures.h"
#include "catalogue/editor_icons.h"
#include "catalogue/option_thumbnails.h"
#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"
#include "platform/engine/render/bitmap.h"
#include "platform/resources/resource_store.h"

namespace quilmera::catalogue {
namespace {

// The whole-set paths the option panels and the category bar show: the
// options of every part category with their tile thumbnails, the prop sets
// and the button pictures.
std::vector<std::string> optionSetPaths() {
  std::vector<std::string> sets;
  for (const std::string& category : partCategories()) {
    sets.push_back(setPath(category));
    if (hasSecondSet(category)) sets.push_back(setPath(category, true));
    // The tiles of the category's panel.
    if (!hasThumbnails(category)) continue;
    sets.push_back(thumbnailPath(category, category));
    if (hasSecondSet(category)) sets.push_back(thumbnailPath(category, category + std::string(kCompra)));
  }
  for (std::string_view props : kPropCategories) sets.push_back(setPath(props));
  sets.emplace_back(kButtonsSetPath);
  return sets;
}

class PackagedArt : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(QUILMERA_ASSET_DIR) / "Sprites"))
      GTEST_SKIP() << "the assets are not generated yet (build the assets target)";
  }
  platform::ResourceStore store_{QUILMERA_ASSET_DIR};
  Sprites sprites_{store_};
};

TEST_F(PackagedArt, EveryPartCategoryHasItsSets) {
  ASSERT_EQ(partCategories().size(), 22u);
  // The base sets: every category a user dresses offers at least 36 options,
  // the hair 72 each, the eyes and mouths 48.
  for (const std::string& c : partCategories()) {
    std::size_t need = c == "cuerpo" ? 3 : c == "fondo" ? 8 : c == "pupila" ? 18 : 36;
    if (c == "cabelloFrente" || c == "cabelloAtras") need = 72;
    if (c == "ojos" || c == "boca") need = 48;
    EXPECT_GE(store_.loadAll(setPath(c)).size(), need) << c;
  }
  for (const std::string& c : secondSetCategories()) EXPECT_GE(store_.loadAll(setPath(c, true)).size(), 6u) << c;
  for (std::string_view c : kPropCategories) EXPECT_GE(store_.loadAll(setPath(c)).size(), 12u) << c;
  // Every set a panel or the category bar shows holds sprites.
  for (const std::string& path : optionSetPaths()) EXPECT_FALSE(store_.loadAll(path).empty()) << path;
  EXPECT_GE(store_.loadAll("Sprites/texto/texto").size(), 6u);
  // Hand wear and held items are dressed from panels of their own too.
  EXPECT_GE(store_.loadAll("Sprites/manos/manos").size(), 36u);
  EXPECT_GE(store_.loadAll("Sprites/sostener/sostener").size(), 36u);
}

TEST_F(PackagedArt, PupilsPairWithEyesAndPartsShareOneCanvas) {
  for (bool compra : {false, true}) {
    auto eyes = store_.loadAll(setPath("ojos", compra));
    auto pupils = store_.loadAll(compra ? "Sprites/pupila/pupilaCompra" : "Sprites/pupila/pupila");
    EXPECT_EQ(eyes.size(), pupils.size());
  }
  for (const char* c : {"cuerpo", "cabelloFrente", "boca", "zapatos", "gorro"}) {
    platform::SpritePtr s = sprites_.obtenerSprite(c, 0);
    ASSERT_TRUE(s) << c;
    EXPECT_EQ(s->width(), kPartCanvasW) << c;
    EXPECT_EQ(s->height(), kPartCanvasH) << c;
  }
}

TEST_F(PackagedArt, NamedPicturesExist) {
  for (auto [set, index] : {std::pair{"ojos", 9},
                            {"pupila", 9},
                            {"cejas", 10},
                            {"boca", 46},
                            {"cabelloFrente", 40},
                            {"orejas", 1},
                            {"cuerpo", 0},
                            {"fondo", 3}})
    EXPECT_TRUE(sprites_.obtenerSprite(set, index)) << set << "_" << index;
  EXPECT_EQ(sprites_.obtenerSprite("fondo", 3), store_.loadAll("Sprites/fondo/fondo").at(3));
  EXPECT_GE(store_.loadAll(kButtonsSetPath).size(), static_cast<std::size_t>(kButtonPictureCount));
  for (std::string_view path : {kCoinPath, kRootBackgroundPath, kEmptySprite}) EXPECT_TRUE(store_.load(path)) << path;
  platform::SpritePtr empty = store_.load(kEmptySprite);
  EXPECT_EQ(empty->pixelAt(0, 0).a, 0);
  for (std::string_view name : kIconNames) EXPECT_TRUE(store_.load("Sprites/iconos/" + std::string(name))) << name;
}

// Every option of a figure part has a tile thumbnail of the tile's size whose
// drawing keeps clear of the tile's edges.
TEST_F(PackagedArt, EveryPartOptionHasAThumbnailInsideItsTile) {
  for (std::string_view c : kPartStackOrder) {
    if (!hasThumbnails(c)) continue;
    for (bool compra : {false, true}) {
      if (compra && !hasSecondSet(c)) continue;
      for (const platform::SpritePtr& part : store_.loadAll(setPath(c, compra))) {
        platform::SpritePtr thumb = sprites_.thumbnail(c, part->name());
        ASSERT_TRUE(thumb) << part->name();
        EXPECT_EQ(thumb->name(), part->name());
        EXPECT_EQ(thumb->width(), kThumbnailSize) << part->name();
        EXPECT_EQ(thumb->height(), kThumbnailSize) << part->name();
        platform::PixelRect r = thumb->content();
        const int lo = kThumbnailMargin - 1, hi = kThumbnailSize - kThumbnailMargin + 1;
        EXPECT_TRUE(r.x >= lo && r.y >= lo && r.x + r.w <= hi && r.y + r.h <= hi)
            << part->name() << " draws at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
      }
    }
  }
  EXPECT_FALSE(sprites_.thumbnail("boca", "boca_999"));
  EXPECT_FALSE(sprites_.thumbnail("fondo", "fondo_0"));  // backgrounds are shown whole
}

// Parts the app tints are drawn in greys; their tiles show them in colour
// (the eyes' irises, for the eyes), as a tinted part looks on the figure.
TEST_F(PackagedArt, TintedPartsShowOnTheirTilesInColour) {
  auto colouredShare = [](const platform::Bitmap& b) {
    int opaque = 0, coloured = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        const std::uint8_t* p = b.pixel(x, y);
        if (p[3] < 200) continue;
        ++opaque;
        coloured += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 16;
      }
    return opaque ? static_cast<double>(coloured) / opaque : 0.0;
  };
  for (const char* c : {"cabelloFrente", "cabelloAtras", "cola", "orejas", "cejas", "ojos"}) {
    for (const platform::SpritePtr& part : store_.loadAll(setPath(c))) {
      platform::SpritePtr thumb = sprites_.thumbnail(c, part->name());
      ASSERT_TRUE(thumb) << part->name();
      const bool eyes = std::string_view(c) == "ojos";
      if (!eyes) {
        EXPECT_LT(colouredShare(part->toBitmap()), 0.02) << part->name() << " is not drawn in greys";
      }
      // Closed eyes have no iris to colour.
      const platform::SpritePtr pupil =
          eyes ? store_.load(spritePath("pupila", splitSpriteName(part->name())->index)) : nullptr;
      if (!eyes || (pupil && pupil->content().w > 1)) {
        EXPECT_GT(colouredShare(thumb->toBitmap()), eyes ? 0.05 : 0.3) << part->name() << "'s tile shows no colour";
      }
    }
  }
}

// Tiles of one category compare sizes: a part that draws larger never gets a
// smaller picture than one that draws smaller (within the edge's blur).
// Categories framed whole; hands, cheek marks, ears and horns show one side.
TEST_F(PackagedArt, ThumbnailsKeepTheOrderOfTheirPartsSizes) {
  for (const char* c : {"boca", "gorro", "lentes", "collar", "alas", "zapatos"}) {
    std::vector<std::pair<int, int>> sizes;  // part, thumbnail: the longer side drawn
    for (bool compra : {false, true})
      for (const platform::SpritePtr& part : store_.loadAll(setPath(c, compra))) {
        platform::SpritePtr thumb = sprites_.thumbnail(c, part->name());
        ASSERT_TRUE(thumb) << part->name();
        sizes.emplace_back(std::max(part->content().w, part->content().h),
                           std::max(thumb->content().w, thumb->content().h));
      }
    for (const auto& [partA, thumbA] : sizes)
      for (const auto& [partB, thumbB] : sizes)
        if (partA > partB + 2) {
          EXPECT_GE(thumbA + 3, thumbB) << c << ": a part of " << partA << " px got " << thumbA << ", one of " << partB
                                        << " got " << thumbB;
        }
  }
}

}  // namespace
}  // namespace quilmera::catalogue
