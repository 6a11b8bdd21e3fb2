// Menu commands: a word the menu does not know does its three steps only.
#include <gtest/gtest.h>

#include "editor_scene_fixture.h"

namespace quilmera::editor::testing {
namespace {

// The words include the empty string and one with a capital letter, and each must end in the same
// state.
TEST(MenuCommands, AnUnknownWordHidesThePropsLayerAndTheMenuAndNothingElse) {
  EditorSceneFixture s;
  SceneObject& menu = s.engine->scenes().createRoot("panelMenu");
  s.setReference(*s.control, "panelMenu", menu);
  // Two overlays stand open beforehand, so the check catches a word that closes overlays as well
  // as one that opens them.
  s.showOverlays({"panelSettings", "tienda"});
  for (const char* word : {"nope", "Save", "", "exit3"}) {
    // The command hides both objects, so they are shown again for each word; otherwise the later
    // words would pass without doing anything.
    menu.setActive(true);
    s.object("ObjetosDrag").setActive(true);
    s.control->cambioMenu(word);
    EXPECT_FALSE(menu.activeSelf()) << word;
    EXPECT_FALSE(s.shown("ObjetosDrag")) << word;
    for (const char* overlay : EditorSceneFixture::kOverlays)
      EXPECT_EQ(s.shown(overlay), std::string(overlay) == "panelSettings" || std::string(overlay) == "tienda")
          << word << " " << overlay;
    EXPECT_TRUE(s.shown("botones")) << word;
    EXPECT_TRUE(s.shown("campoPersonaje")) << word;
  }
}

}  // namespace
}  // namespace quilmera::editor::testing
