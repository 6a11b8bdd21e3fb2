// Saving a character the store refuses: no icon, no "CHARACTER SAVED!", a
// message that says so, and the name kept for another try.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "editor_scene_fixture.h"
#include "platform/engine/render/label.h"
#include "platform/engine/ui/text_input.h"

namespace quilmera::editor::testing {
namespace {

std::string label(SceneObject& panel, const char* name) {
  return panel.findDescendant(name)->get<platform::Label>()->text();
}

TEST(Gallery, ACharacterTheStoreRefusesIsReportedNotSavedAndKeepsItsName) {
  EditorSceneFixture s;
  // Start-up takes the data manager of the test's store.
  s.control->start();
  // Another connection makes every write fail from now on (reads still work).
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(s.store.services().folders().preferenceFile().c_str(), &other), SQLITE_OK);
  for (const char* event : {"INSERT", "UPDATE"}) {
    const std::string refuse = std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                               " ON preferences BEGIN SELECT RAISE(ABORT, 'disk full'); END";
    ASSERT_EQ(sqlite3_exec(other, refuse.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(other);

  s.object("inputNombre").get<platform::TextInput>()->setText("Ana");
  s.control->guardarPersonaje(false);
  EXPECT_TRUE(s.shown("panelConfirmacion"));
  EXPECT_EQ(label(s.object("panelConfirmacion"), "texto1"), "NOT SAVED");
  EXPECT_EQ(label(s.object("panelConfirmacion"), "texto2"), "Your character could not be saved.");
  EXPECT_EQ(s.control->getPersonaje().Name, "Ana");
}

}  // namespace
}  // namespace quilmera::editor::testing
