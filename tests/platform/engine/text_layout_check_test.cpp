// The layout checks over small cards: a text is covered only by a control of
// its own card drawn over it, never by its own button or by another screen's.
#include "platform/engine/render/text_layout_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"

namespace quilmera::platform {
namespace {

SceneObject& labelled(SceneObject& parent, const std::string& name, const std::string& text, Vec2 size, Vec3 at) {
  SceneObject& o = parent.createChild(name);
  o.setSize(size);
  o.setLocalPosition(at);
  Label& l = o.add<Label>();
  TextStyle st = l.style();
  st.size = 60;
  st.wrap = false;
  l.setStyle(st);
  l.setText(text);
  return o;
}

SceneObject& button(SceneObject& parent, const std::string& name, Vec2 size, Vec3 at) {
  SceneObject& o = parent.createChild(name);
  o.setSize(size);
  o.setLocalPosition(at);
  o.add<Image>();
  o.add<Button>();
  return o;
}

std::vector<std::string> covered(Engine& e) {
  e.renderer().notesLayout = true;
  (void)e.readScreen();
  std::vector<std::string> out;
  for (const CoveredText& c : coveredTexts(e.renderer())) out.push_back(c.text + " under " + c.control);
  return out;
}

TEST(TextLayoutCheck, ATextIsCoveredOnlyByAControlOfItsCardDrawnOverIt) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* what;
    const char* title;
    bool closeFirst;  // the close button drawn before the title, under it
    Names found;
  };
  // The title's rect spans the card; the close button stands at its right end.
  const Case cases[] = {
      {"a long title runs under the close button", "A title far too long to fit", false, {"Card/Title under btnClose"}},
      {"a short title stays clear of it", "Short", false, {}},
      {"text drawn over a control is not hidden by it", "A title far too long to fit", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Engine> e = Engine::headless(1080, 1920);
    SceneObject& card = e->scenes().createRoot("Card");
    card.setSize({800, 400});
    if (c.closeFirst) button(card, "btnClose", {90, 90}, {340, 0, 0});
    labelled(card, "Title", c.title, {800, 100}, {0, 0, 0});
    if (!c.closeFirst) button(card, "btnClose", {90, 90}, {340, 0, 0});
    EXPECT_EQ(covered(*e), c.found);
  }
}

TEST(TextLayoutCheck, AButtonsTextIsCoveredByAnotherButtonOfTheCardButNotByItsOwnNorAListOrAShade) {
  std::unique_ptr<Engine> e = Engine::headless(1080, 1920);
  SceneObject& card = e->scenes().createRoot("Card");
  card.setSize({800, 400});
  SceneObject& wide = button(card, "btnWide", {600, 100}, {0, 0, 0});
  labelled(wide, "Text", "A button's words run long", {600, 100}, {0, 0, 0});
  button(card, "btnNext", {100, 100}, {300, 0, 0});
  // A list that is empty for now, with its hint laid over it, and the
  // card's own shade over the whole screen: neither hides the text.
  SceneObject& list = card.createChild("List");
  list.setSize({800, 400});
  list.add<ScrollView>();
  button(card, "Shade", {1080, 1920}, {0, 0, 0});
  // Another screen laid over the card: its controls hide it all, as a dialog does.
  SceneObject& dialog = e->scenes().createRoot("Dialog");
  dialog.setSize({1080, 1920});
  button(dialog, "btnVeil", {1080, 1920}, {0, 0, 0});
  EXPECT_EQ(covered(*e), std::vector<std::string>{"Card/btnWide/Text under btnNext"});
}

}  // namespace
}  // namespace quilmera::platform
