// The character between its two forms: the record built from the images, a
// record placed on the editor's figure or a copy, and the reset.
#include <gtest/gtest.h>

#include "editor/part_turns.h"
#include "figure_fixture.h"

namespace quilmera::editor::testing {
namespace {

using Character = FigureFixture;

// One test goes from images to record, the other from record to images. This one disturbs a
// position, a tint, a mirror and the character's data, resets, and then builds the record to see
// which of them came back.
TEST_F(Character, AResetCharacterRecordsTwentyOneElementsWithEmptyPartsAsWhiteMascara) {
  // Started at (0, 2, 0), the second part of the figure.
  part("boca").setLocalPosition({2, 3, 0});
  image(part("gorro")).setColour({1, 0, 0, 1});
  setMirrored(part("gorro"), true);
  Personaje liking = s.control->getPersonaje();
  liking.Gustos = "tea";
  s.control->setPersonaje(liking);
  s.control->reestablecerPersonaje();

  EXPECT_EQ(part("boca").localPosition(), (platform::Vec3{0, 2, 0}));
  EXPECT_EQ(image(part("gorro")).colour(), (platform::Colour{1, 1, 1, 1}));
  EXPECT_TRUE(isMirrored(part("gorro")));  // the reset keeps mirrors
  EXPECT_FALSE(s.control->getPersonaje().Name);
  EXPECT_FALSE(s.control->getPersonaje().Gustos);

  s.control->construirPersonaje();
  const std::vector<Elemento>& e = *s.control->getPersonaje().Elementos;
  ASSERT_EQ(e.size(), 21u);
  std::size_t i = 0;
  for (const std::string& c : partCategories()) {
    // The background isn't recorded, so the index moves on only for the other 21, which keep the
    // order of partCategories.
    if (c == "fondo") continue;
    EXPECT_EQ(e[i].Categoria, c);
    ++i;
  }
  const Elemento& hat = e[10];
  ASSERT_EQ(hat.Categoria, "gorro");
  EXPECT_EQ(hat.Nombre, "mascara");
  EXPECT_EQ(hat.Color, (StoredColour{1, 1, 1, 1}));
  EXPECT_TRUE(hat.Rotado);
  // The mouth resets to a sprite of its own, not to mascara as the hat does.
  EXPECT_EQ(e[1].Nombre, "boca_46");
  EXPECT_EQ(e[1].Posicion, (StoredPosition{0, 2, 0}));
}

TEST_F(Character, PlacingTakesColoursButNotAllZeroOnesAndPositionsByMode) {
  struct Case {
    bool sceneMode;
    StoredColour colour;
    StoredPosition position;
    platform::Colour wantColour;
    platform::Vec3 wantPosition;
  };
  const platform::Colour kept{0.5f, 0.5f, 0.5f, 1};
  const platform::Vec3 where{4, 5, 0};
  // A colour counts as missing only when alpha is zero too, so the second row's opaque black is
  // applied. A zero position leaves the hat at (4, 5, 0) in editor mode, but moves it to the
  // origin in scene mode.
  const Case cases[] = {
      {false, {0, 0, 0, 0}, {1, 2, 0}, kept, {1, 2, 0}},
      {false, {0, 0, 0, 1}, {0, 0, 0}, {0, 0, 0, 1}, where},
      {true, {0, 0, 0, 0}, {0, 0, 0}, kept, {0, 0, 0}},
      {true, {0.25f, 0.5f, 1, 1}, {1, 2, 0}, {0.25f, 0.5f, 1, 1}, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    s.modes->verEditorMulti(c.sceneMode ? "multi" : "editor");
    // In scene mode the record lands on the current character's copy, otherwise on the editor's
    // own part.
    SceneObject& hat = c.sceneMode ? *copy->findChild("gorro") : part("gorro");
    image(hat).setColour(kept);
    hat.setLocalPosition(where);
    Personaje p;
    // The second element names a category the figure lacks; it must not keep the hat from being
    // placed.
    p.Elementos = {{Elemento("gorro_1", c.colour, "gorro", true, c.position), Elemento("x_1", {}, "nada", false, {})}};
    s.control->colocarPersonaje(p);
    EXPECT_EQ(image(hat).colour(), c.wantColour) << c.sceneMode;
    EXPECT_EQ(hat.localPosition(), c.wantPosition) << c.sceneMode;
    EXPECT_EQ(spriteOn(hat), "gorro_1");
    EXPECT_TRUE(isMirrored(hat));
  }
}

}  // namespace
}  // namespace quilmera::editor::testing
