// Start-up's initial positions, dressing by name in both modes, and the
// placement mirror that re-applies a stored rotation.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editor/category_model.h"
#include "editor/part_turns.h"
#include "figure_fixture.h"
#include "platform/engine/render/image.h"

namespace quilmera::editor::testing {
namespace {

using Placing = FigureFixture;

// Parts without a kept position must be absent from the map rather than stored as zero, so the
// test asks for count() and does not index, which would also not compile on a const map.
TEST_F(Placing, StartUpKeepsTheInitialPositionOfTheNineteenPositionedParts) {
  const std::map<std::string, platform::Vec3>& initial = s.control->initialPositions();
  EXPECT_EQ(initial.size(), 19u);
  for (const char* c : {"cuerpo", "fondo", "ojos"}) EXPECT_EQ(initial.count(c), 0u) << c;
  ASSERT_EQ(initial.count("pupila"), 1u);
  EXPECT_EQ(initial.at("pupila").y, part("pupila").localPosition().y);
  EXPECT_FALSE(s.shown("ObjetosDrag"));
  EXPECT_TRUE(s.shown("tienda"));
  EXPECT_EQ(s.control->sceneRecord().Fondo, "");
}

// Naming one part can dress two: choosing "ojosCompra_2" also gives "pupila" the sprite of the
// same set and number, "pupilaCompra_2". "mascara" goes through the same call as any other sprite
// name.
TEST_F(Placing, PonerItemDressesTheEditorsFigureInTheEditorMode) {
  s.control->ponerItem("ojos", "ojosCompra_2");
  EXPECT_EQ(spriteOn(part("ojos")), "ojosCompra_2");
  EXPECT_EQ(spriteOn(part("pupila")), "pupilaCompra_2");
  s.control->ponerItem("fondo", "fondo_4");
  EXPECT_EQ(spriteOn(part("fondo")), "fondo_4");
  s.control->ponerItem("gorro", "mascara");
  EXPECT_EQ(spriteOn(part("gorro")), "mascara");
}

// The same call now reaches the children of the scene's copy, and the pair "ojos" and "pupila"
// still changes together.
TEST_F(Placing, PonerItemDressesTheCurrentCopyInTheSceneMode) {
  s.modes->verEditorMulti("multi");
  s.control->ponerItem("ojos", "ojos_5");
  EXPECT_EQ(spriteOn(*copy->findChild("ojos")), "ojos_5");
  EXPECT_EQ(spriteOn(*copy->findChild("pupila")), "pupila_5");
  // The background is left alone in the scene mode; so is a copy that is not there.
  s.control->ponerItem("fondo", "fondo_4");
  EXPECT_EQ(spriteOn(part("fondo")), "none");
  // With another name set, the copy from before is no longer the one to dress, so its "gorro"
  // keeps "none".
  s.nameCharacter("Bea");
  s.control->ponerItem("gorro", "gorro_1");
  EXPECT_EQ(spriteOn(*copy->findChild("gorro")), "none");
}

TEST_F(Placing, ChoosingAnOptionKeepsThePartsColour) {
  const platform::Colour pink{1, 0.5f, 0.75f, 1}, blue{0.2f, 0.4f, 1, 1};
  // The two parts get different colours, so a colour copied from one to the other would be noticed
  // as well as one reset to white.
  part("ojos").get<platform::Image>()->setColour(pink);
  part("pupila").get<platform::Image>()->setColour(blue);
  // The chosen sprite is taken from the name of the selected object, while the argument gives the
  // category. A bare object named "ojos_5" can therefore stand in for an option tile.
  SceneObject& option = s.engine->scenes().createRoot("ojos_5");
  s.engine->setCurrentSelection(&option);
  s.control->CambiarItem("ojos");
  EXPECT_EQ(spriteOn(part("ojos")), "ojos_5");
  EXPECT_EQ(spriteOn(part("pupila")), "pupila_5");
  EXPECT_EQ(part("ojos").get<platform::Image>()->colour(), pink);
  EXPECT_EQ(part("pupila").get<platform::Image>()->colour(), blue);
}

// Placing applies the mirrored state instead of flipping the current one, so calling it again on a
// mirrored part must leave it mirrored.
TEST_F(Placing, PlacementMirrorNeverTogglesBack) {
  SceneObject& hat = part("gorro");
  s.control->rotarObjetoActivo("gorro");
  EXPECT_TRUE(isMirrored(hat));
  s.control->rotarObjetoActivo("gorro");
  EXPECT_TRUE(isMirrored(hat));
}

// Placing the held item changes three things: x loses its sign (-8 becomes 8), z is reset (5
// becomes 0) and the rotation goes from 0 to 120 degrees. Only y is kept.
TEST_F(Placing, PlacementOfTheHeldItemPutsItOnThePositiveSideAndTurnsOnce) {
  SceneObject& held = s.engine->scenes().createRoot(kHeldItem);
  held.setLocalPosition({-8, 3, 5});
  s.control->rotarObjetoActivo(kHeldItem);
  EXPECT_EQ(held.localPosition().x, 8);
  EXPECT_EQ(held.localPosition().y, 3);
  EXPECT_EQ(held.localPosition().z, 0);
  // The angle is worked back from a float quaternion, so it is compared with a tolerance.
  EXPECT_NEAR(held.localRotation().zDegrees(), 120, 1e-3);
  // Past 121 degrees it is not turned again.
  const platform::Quat turned = platform::Quat::aboutZ(240);
  // At 240 degrees the stored components must come through unchanged, so they are compared exactly
  // instead of by angle.
  held.setLocalRotation(turned);
  s.control->rotarObjetoActivo(kHeldItem);
  EXPECT_EQ(held.localRotation().z, turned.z);
  EXPECT_EQ(held.localRotation().w, turned.w);
}

}  // namespace
}  // namespace quilmera::editor::testing
