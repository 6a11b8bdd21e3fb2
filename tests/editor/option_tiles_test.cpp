// What an option tile shows: a part option's thumbnail, drawn for the tile,
// while choosing it dresses the figure in the part sprite; pictures without a
// thumbnail (the empty option, props) are fitted into the tile by their content.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "catalogue/editor_icons.h"
#include "catalogue/option_thumbnails.h"
#include "catalogue/sprite_naming.h"
#include "figure_fixture.h"
#include "platform/engine/ui/button.h"

namespace quilmera::editor::testing {
namespace {

class OptionTiles : public FigureFixture {
 protected:
  OptionTiles() {
    // The slot template as the editor scene has it: a tile with its button,
    // kept below a hidden folder of templates.
    SceneObject& templates = s.engine->scenes().createRoot("Templates");
    templates.setActive(false);
    SceneObject& slot = templates.createChild("prefabElementoPanel");
    SceneObject& button = slot.createChild("btnItem");
    button.add<platform::Image>().setFitContent(true);
    button.add<platform::Button>();
    s.setReference(*s.control, "prefabElementoPanel", slot);
  }

  // Fills the panel of a category and returns its option button `name`.
  SceneObject& fill(const std::string& category, const std::string& name) {
    s.engine->scenes().createRoot("PANEL" + category);
    s.control->cargarElementosTema(category);
    SceneObject* button = s.engine->scenes().find(name);
    if (button == nullptr) throw std::runtime_error("no option " + name);
    return *button;
  }
};

TEST_F(OptionTiles, APartOptionShowsItsThumbnailAndDressesInThePartSprite) {
  SceneObject& option = fill("boca", "boca_3");
  const platform::Image& tile = image(option);
  ASSERT_TRUE(tile.sprite());
  EXPECT_EQ(tile.sprite()->name(), "boca_3");
  EXPECT_EQ(tile.sprite()->width(), catalogue::kThumbnailSize);
  EXPECT_FALSE(tile.fitContent());

  s.engine->setCurrentSelection(&option);
  s.control->CambiarItem("boca");
  ASSERT_TRUE(image(part("boca")).sprite());
  EXPECT_EQ(spriteOn(part("boca")), "boca_3");
  EXPECT_EQ(image(part("boca")).sprite()->width(), catalogue::kPartCanvasW);

  // The empty option has no thumbnail: its sign is fitted as before. Its slot
  // and its button bear the same name.
  SceneObject* emptyButton = s.engine->scenes().find("boca_none")->findChild("boca_none");
  ASSERT_NE(emptyButton, nullptr);
  const platform::Image& none = image(*emptyButton);
  ASSERT_TRUE(none.sprite());
  EXPECT_EQ(none.sprite()->name(), catalogue::kEmptySprite);
  EXPECT_TRUE(none.fitContent());
}

TEST_F(OptionTiles, ASecondSetOptionShowsItsOwnThumbnail) {
  const platform::Image& tile = image(fill("gorro", "gorroCompra_2"));
  ASSERT_TRUE(tile.sprite());
  EXPECT_EQ(tile.sprite()->name(), "gorroCompra_2");
  EXPECT_EQ(tile.sprite()->width(), catalogue::kThumbnailSize);
}

TEST_F(OptionTiles, PropsWithoutThumbnailsShowTheirSpriteFitted) {
  const platform::Image& tile = image(fill("animal", "animal_2"));
  ASSERT_TRUE(tile.sprite());
  EXPECT_EQ(tile.sprite()->name(), "animal_2");
  EXPECT_NE(tile.sprite()->width(), catalogue::kThumbnailSize);
  EXPECT_TRUE(tile.fitContent());
}

}  // namespace
}  // namespace quilmera::editor::testing
