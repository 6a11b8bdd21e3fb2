// The editor and scene modes.
#include <gtest/gtest.h>

#include "editor_scene_fixture.h"

namespace quilmera::editor::testing {
namespace {

constexpr const char* kEditorShown[] = {"PanelPartesEditor", "botonesEditor", "botonesColor", "personaje"};
constexpr const char* kMultiShown[] = {"PanelPartesMulti", "botonesMulti", "personajes"};

// Both directions are checked on both lists, because a switch has to hide one set and show the
// other, and sceneModeOn() must agree with what is visible.
TEST(Modes, MultiThenEditorRestoresTheEditorsVisibility) {
  EditorSceneFixture s;
  s.modes->verEditorMulti("multi");
  for (const char* n : kEditorShown) EXPECT_FALSE(s.shown(n)) << n;
  for (const char* n : kMultiShown) EXPECT_TRUE(s.shown(n)) << n;
  EXPECT_TRUE(s.modes->sceneModeOn());
  s.modes->verEditorMulti("editor");
  for (const char* n : kEditorShown) EXPECT_TRUE(s.shown(n)) << n;
  for (const char* n : kMultiShown) EXPECT_FALSE(s.shown(n)) << n;
  EXPECT_FALSE(s.modes->sceneModeOn());
}

TEST(Modes, OtherWordsChangeNothing) {
  EditorSceneFixture s;
  // Starting from the scene mode makes a wrong match visible: if "Editor" were taken for "editor"
  // regardless of case, the editor's objects would come back and the scene's would go.
  s.modes->verEditorMulti("multi");
  for (const char* word : {"Editor", "", "MULTI"}) {
    s.modes->verEditorMulti(word);
    for (const char* n : kMultiShown) EXPECT_TRUE(s.shown(n)) << word << " " << n;
    for (const char* n : kEditorShown) EXPECT_FALSE(s.shown(n)) << word << " " << n;
  }
}

}  // namespace
}  // namespace quilmera::editor::testing
