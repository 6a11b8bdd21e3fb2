// Closing overlays and filling the message panels.
#include <gtest/gtest.h>

#include <vector>

#include "editor_scene_fixture.h"
#include "platform/engine/render/animator.h"
#include "platform/system/log.h"

namespace quilmera::editor::testing {
namespace {

// One starting set of overlays and what a single cerrarPanel call must leave of it; overlays in
// neither list are expected hidden.
struct CloseCase {
  const char* why;
  std::vector<const char*> shownBefore;
  std::vector<const char*> shownAfter;  // overlays still shown after cerrarPanel
};

class CerrarPanel : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CerrarPanel, HidesByTheFirstMatchingRule) {
  EditorSceneFixture s;
  const CloseCase& c = GetParam();
  // All overlays are hidden first, so the case alone decides what is open, whatever the fixture
  // starts with.
  for (const char* name : EditorSceneFixture::kOverlays) s.object(name).setActive(false);
  for (const char* name : c.shownBefore) s.object(name).setActive(true);
  s.control->cerrarPanel();
  for (const char* name : EditorSceneFixture::kOverlays) {
    bool expected = false;
    // One side is made a std::string so that the texts are compared; two const char* would compare
    // addresses.
    for (const char* keep : c.shownAfter) expected |= std::string(keep) == name;
    EXPECT_EQ(s.shown(name), expected) << c.why << ": " << name;
  }
}

// The cases show the precedence. While a panel or question lies over "tienda", one call closes
// what is on top and leaves "tienda" standing; "tienda" itself closes only when it is alone. With
// no "tienda" open, the listed overlays go together.
INSTANTIATE_TEST_SUITE_P(
    Rules, CerrarPanel,
    ::testing::Values(
        CloseCase{"the information panel over the reward screen", {"tienda", "panelConfirmacion"}, {"tienda"}},
        CloseCase{
            "the chest and a question over the reward screen", {"tienda", "panelCofre", "panelConfirmar"}, {"tienda"}},
        CloseCase{"a question over the reward screen", {"tienda", "panelConfirmar"}, {"tienda"}},
        CloseCase{"any other overlays close together", {"infoBio", "panelSettings", "tutorial"}, {}},
        CloseCase{"the reward screen alone", {"tienda"}, {}}));

TEST(Cerrar, WithNothingShownRestoresThePlainView) {
  EditorSceneFixture s;
  s.object("campoPersonaje").setActive(false);
  s.object("ObjetosDrag").setActive(false);
  s.object("botones").setActive(false);
  // Empties the log of lines written during set-up, so the comparison after cerrar() sees its
  // lines alone.
  platform::takeLoggedLines();
  s.control->cerrar();
  EXPECT_EQ(platform::takeLoggedLines(), std::vector<std::string>{"no animation detected"});
  EXPECT_TRUE(s.shown("campoPersonaje"));
  EXPECT_TRUE(s.shown("ObjetosDrag"));
  EXPECT_TRUE(s.shown("botones"));
}

// The counterpart of the plain view above: in the scene mode the same call must not bring
// "campoPersonaje" back over the scene.
TEST(Cerrar, KeepsTheCharacterAreaHiddenWhileTheSceneCharactersStand) {
  EditorSceneFixture s;
  s.modes->verEditorMulti("multi");
  s.object("campoPersonaje").setActive(false);
  s.control->cerrar();
  EXPECT_FALSE(s.shown("campoPersonaje"));
}

// An overlay with an Animator is not hidden at once but after a delay. The two samples bracket it:
// at 0.6 s it is still shown, at 0.6 + 0.2 = 0.8 s it is gone.
TEST(Cerrar, AnimatedOverlayHidesSevenTenthsOfASecondLater) {
  EditorSceneFixture s;
  s.showOverlays({"infoBio"});
  s.object("infoBio").add<platform::Animator>();
  s.control->cerrar();
  s.runSeconds(0.6);
  EXPECT_TRUE(s.shown("infoBio"));
  s.runSeconds(0.2);
  EXPECT_FALSE(s.shown("infoBio"));
}

// Fills the same panel twice before any press. The second call must replace the first answer
// instead of adding to it, or one press would run both and confirm a question no longer on screen.
TEST(PonerTextoPanel, FillsThePanelAndKeepsOnlyTheLatestAnswer) {
  EditorSceneFixture s;
  int first = 0, second = 0;
  s.control->PonerTextoPanel(
      "panelConfirmar", "ARE YOU SURE?", "one", "btnConfirmar", [&] { ++first; }, true);
  // This call passes false as its last argument where the first passed true, and inputNombre has
  // to end up hidden: the earlier call's setting must not linger.
  s.control->PonerTextoPanel(
      "panelConfirmar", "ALREADY EXISTS", "two", "btnConfirmar", [&] { ++second; }, false);
  EXPECT_TRUE(s.shown("panelConfirmar"));
  EXPECT_FALSE(s.shown("inputNombre"));
  auto* title = s.object("panelConfirmar").findByPath("Card/Panel/texto1")->get<platform::Label>();
  EXPECT_EQ(title->text(), "ALREADY EXISTS");
  s.object("btnConfirmar").get<platform::Button>()->press();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// "btnCerrar" is treated differently from "btnConfirmar": the handler it already has keeps
// running, and the one passed in here is not attached, so a press counts 1 for scene and 0 for
// other.
TEST(PonerTextoPanel, LeavesTheCloseButtonsHandlers) {
  EditorSceneFixture s;
  int scene = 0, other = 0;
  s.object("btnCerrar").get<platform::Button>()->addHandler([&] { ++scene; });
  s.control->PonerTextoPanel(
      "panelConfirmacion", "CHARACTER SAVED!", "", "btnCerrar", [&] { ++other; }, false);
  s.object("btnCerrar").get<platform::Button>()->press();
  EXPECT_EQ(scene, 1);
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace quilmera::editor::testing
