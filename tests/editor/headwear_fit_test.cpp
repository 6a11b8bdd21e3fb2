// The ears and the hat of a figure fitted to each other: a hat drawn with an
// ear room hides the ears in it (the room moves with the hat), the ears stand
// in front of a hat without one, and nothing is masked while either is not worn.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/sprites.h"
#include "editor/headwear_fit.h"
#include "editor_scene_fixture.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/image_mask.h"

namespace quilmera::editor::testing {
namespace {

class HeadwearFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(QUILMERA_ASSET_DIR) / "Sprites" / "masks"))
      GTEST_SKIP() << "the assets are not generated yet (build the assets target)";
    figure = &s.engine->scenes().createRoot("personaje");
    hat = &figure->createChild("gorro");
    ears = &figure->createChild("orejas");
    hat->add<platform::Image>();
    ears->add<platform::Image>();
    figure->add<HeadwearFit>();
  }
  void wear(platform::SceneObject& part, const std::string& path) {
    part.get<platform::Image>()->setSprite(catalogue::Sprites::of(*s.engine).single(path));
    s.engine->runFrame(1.0 / 60);
  }
  const platform::ImageMask* maskOn(platform::SceneObject& o) { return o.get<platform::ImageMask>(); }
  bool masked(platform::SceneObject& o) { return maskOn(o) && maskOn(o)->sprite(); }

  EditorSceneFixture s;
  platform::SceneObject* figure = nullptr;
  platform::SceneObject* hat = nullptr;
  platform::SceneObject* ears = nullptr;
};

TEST_F(HeadwearFitTest, HatsHideTheEarsInTheirRoomOrStandBehindThem) {
  wear(*ears, "Sprites/orejas/orejas_1");
  EXPECT_FALSE(masked(*ears)) << "no hat: the ears show whole";
  EXPECT_FALSE(masked(*hat));

  wear(*hat, "Sprites/gorro/gorro_0");  // a beanie holds the ears
  ASSERT_TRUE(masked(*ears));
  EXPECT_EQ(maskOn(*ears)->sprite()->name(), "gorro_0");
  EXPECT_TRUE(maskOn(*ears)->inverted());
  EXPECT_EQ(maskOn(*ears)->frame(), hat) << "the room moves and mirrors with the hat";
  EXPECT_FALSE(masked(*hat));

  wear(*hat, "Sprites/gorro/gorro_11");  // headphones: the ears stand in front of the band
  EXPECT_FALSE(masked(*ears));
  ASSERT_TRUE(masked(*hat));
  EXPECT_EQ(maskOn(*hat)->sprite(), ears->get<platform::Image>()->sprite());
  EXPECT_EQ(maskOn(*hat)->frame(), ears);

  wear(*ears, "Sprites/orejas/orejas_3");  // other ears: the band follows them
  EXPECT_EQ(maskOn(*hat)->sprite(), ears->get<platform::Image>()->sprite());

  wear(*ears, "mascara");  // no ears: nothing to fit
  EXPECT_FALSE(masked(*hat));
  EXPECT_FALSE(masked(*ears));

  wear(*ears, "Sprites/orejas/orejas_1");
  wear(*hat, "Sprites/gorro/gorroCompra_2");  // second-set hats have their rooms too
  ASSERT_TRUE(masked(*ears));
  EXPECT_EQ(maskOn(*ears)->sprite()->name(), "gorroCompra_2");
  wear(*hat, "mascara");
  EXPECT_FALSE(masked(*ears));
}

}  // namespace
}  // namespace quilmera::editor::testing
