// The generated art, as the app reads it: every category's sets, the defaults
// and the pictures the other parts of the app name.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/button_pictures.h"
#include "catalogue/editor_icons.h"
#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"
#include "platform/resources/resource_store.h"

namespace quilmera::catalogue {
namespace {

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
  for (const std::string& c : partCategories()) {
    std::size_t need = c == "cuerpo" ? 3 : c == "fondo" ? 8 : 18;
    EXPECT_GE(store_.loadAll(setPath(c)).size(), need) << c;
  }
  for (const std::string& c : secondSetCategories())
    EXPECT_GE(store_.loadAll(setPath(c, true)).size(), 6u) << c;
  for (std::string_view c : kPropCategories) EXPECT_GE(store_.loadAll(setPath(c)).size(), 12u) << c;
  // Every set the program warms at start holds sprites.
  for (const std::string& path : optionSetPaths()) EXPECT_FALSE(store_.loadAll(path).empty()) << path;
  EXPECT_GE(store_.loadAll("Sprites/texto/texto").size(), 6u);
  EXPECT_FALSE(store_.loadAll("Sprites/manos/manos").empty());
  EXPECT_FALSE(store_.loadAll("Sprites/sostener/sostener").empty());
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
  for (auto [set, index] : {std::pair{"ojos", 9}, {"pupila", 9}, {"cejas", 10}, {"boca", 46},
                            {"cabelloFrente", 40}, {"orejas", 1}, {"cuerpo", 0}, {"fondo", 3}})
    EXPECT_TRUE(sprites_.obtenerSprite(set, index)) << set << "_" << index;
  EXPECT_EQ(sprites_.obtenerSprite("fondo", 3), store_.loadAll("Sprites/fondo/fondo").at(3));
  EXPECT_GE(store_.loadAll(kButtonsSetPath).size(), static_cast<std::size_t>(kButtonPictureCount));
  for (std::string_view path : {kCoinPath, kRootBackgroundPath, kEmptySprite})
    EXPECT_TRUE(store_.load(path)) << path;
  platform::SpritePtr empty = store_.load(kEmptySprite);
  EXPECT_EQ(empty->pixelAt(0, 0).a, 0);
  for (std::string_view name : kIconNames)
    EXPECT_TRUE(store_.load("Sprites/iconos/" + std::string(name))) << name;
}

}  // namespace
}  // namespace quilmera::catalogue
