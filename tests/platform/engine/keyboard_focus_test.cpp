// The keyboard: Tab order and arrows over the controls a touch could reach
// (by rows and columns in a grid, scrolling it to show the focus), Enter and
// Space pressing, buttons answering keys, copy and paste in a field, and an
// input method's composition shown at the caret with the candidate window
// following it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/focus_navigation.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/toggle.h"
#include "platform/system/clipboard.h"

namespace quilmera::platform {
namespace {

// Tests stepFocus alone, on bare rectangles: it takes an index into the list and gives back
// another, or nothing where no step can be taken.
TEST(FocusNavigation, ArrowsWalkAGridByRowsAndColumnsAndTabWrapsRound) {
  // A 3-column grid of 100 × 100 cells, 20 apart, two rows and a short third
  // (y grows upwards: row 0 on top).
  std::vector<RectF> cells;
  for (int i = 0; i < 7; ++i)
    cells.push_back({static_cast<float>(i % 3 * 120), static_cast<float>(-(i / 3) * 120), 100, 100});
  struct Case {
    std::optional<std::size_t> from;
    FocusStep step;
    std::optional<std::size_t> to;
  };
  // Arrows stop at the grid's edge: Right from 2 does not go on to 3. Next and Previous follow the
  // list order and wrap, 6 to 0 and back. With no focus yet, Next and Down start at the first cell
  // and Previous at the last.
  const Case cases[] = {
      {0, FocusStep::Right, 1},
      {1, FocusStep::Right, 2},
      {2, FocusStep::Right, std::nullopt},
      {2, FocusStep::Left, 1},
      {0, FocusStep::Down, 3},
      {6, FocusStep::Down, std::nullopt},
      {3, FocusStep::Down, 6},
      {6, FocusStep::Up, 3},
      {5, FocusStep::Up, 2},
      {4, FocusStep::Down, 6},
      {5, FocusStep::Down, 6},  // the short row's nearest
      {6, FocusStep::Next, 0},
      {0, FocusStep::Previous, 6},
      {3, FocusStep::Next, 4},
      {std::nullopt, FocusStep::Next, 0},
      {std::nullopt, FocusStep::Previous, 6},
      {std::nullopt, FocusStep::Down, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stepFocus(cells, c.from, c.step), c.to)
        << "from " << (c.from ? std::to_string(*c.from) : "none") << " step " << static_cast<int>(c.step);
  EXPECT_EQ(stepFocus({}, std::nullopt, FocusStep::Next), std::nullopt);
}

// googletest builds a new fixture for each test, so the engine and the log start afresh every
// time.
class Keyboard : public ::testing::Test {
 protected:
  // The handler captures the name by copy, as the reference may be to a temporary that is gone
  // when the button is pressed.
  SceneObject& button(const std::string& name, Vec3 pos, SceneObject* parent = nullptr, Vec2 size = {200, 100}) {
    SceneObject& o = parent ? parent->createChild(name) : engine.scenes().createRoot(name);
    o.setLocalPosition(pos);
    o.setSize(size);
    o.add<Image>();
    o.add<Button>().addHandler([this, name] { log.push_back(name); });
    return o;
  }
  // The chord must be one that KeyChord::parse accepts. A frame runs after each key, so the caller
  // can check its effect at once.
  void key(const char* chord) {
    engine.input().keyPressed(*KeyChord::parse(chord));
    engine.runFrame(1.0 / 60);
  }
  std::string focus() const {
    const SceneObject* f = engine.keyboardFocus();
    return f ? f->name() : "none";
  }
  Engine engine;  // 1080 × 1920 headless: screen pixel = reference unit
  // Names of the pressed buttons, oldest first. No test clears it, so expected lists grow from
  // step to step.
  std::vector<std::string> log;
};

TEST_F(Keyboard, TabMovesOverWhatATouchReachesAndEnterOrSpacePresses) {
  button("A", {-300, 0, 0});
  button("B", {0, 0, 0});
  SceneObject& off = button("Off", {300, 0, 0});
  off.get<Button>()->setInteractable(false);
  SceneObject& t = engine.scenes().createRoot("T");
  t.setLocalPosition({0, -300, 0});
  t.setSize({100, 100});
  t.add<Image>();
  Toggle& toggle = t.add<Toggle>();

  struct Step {
    const char* key;
    const char* focus;
    std::vector<std::string> pressed;
  };
  // Each step starts from the focus the one before left. Off is not interactable, so Tab goes A,
  // B, T and round to A. Up from T at (0, -300) finds B straight above rather than A at x -300.
  const Step steps[] = {
      {"tab", "A", {}},
      {"return", "A", {"A"}},
      {"tab", "B", {"A"}},
      {"space", "B", {"A", "B"}},
      {"tab", "T", {"A", "B"}},
      {"tab", "A", {"A", "B"}},
      {"shift+tab", "T", {"A", "B"}},
      {"right", "T", {"A", "B"}},  // nothing to its right
      {"up", "B", {"A", "B"}},
      {"left", "A", {"A", "B"}},
  };
  for (const Step& s : steps) {
    key(s.key);
    EXPECT_EQ(focus(), s.focus) << "after " << s.key;
    EXPECT_EQ(log, s.pressed) << "after " << s.key;
    EXPECT_TRUE(engine.focusRingShown()) << "after " << s.key;
  }
  // The steps ended on A; T is the only control below it.
  key("down");
  key("space");
  EXPECT_EQ(focus(), "T");
  EXPECT_TRUE(toggle.isOn()) << "Space did not flip the focused toggle";

  // A touch puts the ring away; Tab goes on from the control last pressed.
  engine.input().touchDown(0, {540, 960});
  engine.runFrame(1.0 / 60);
  engine.input().touchUp(0, {540, 960});
  engine.runFrame(1.0 / 60);
  EXPECT_FALSE(engine.focusRingShown());
  EXPECT_EQ(log.back(), "B");
  key("tab");
  EXPECT_EQ(focus(), "T");
}

TEST_F(Keyboard, ADialogsShadeKeepsTheFocusAndEscapeFromWhatLiesBehindIt) {
  SceneObject& behindClose = button("PanelClose", {0, 400, 0});
  behindClose.get<Button>()->setKey(KeyChord::parse("escape"));
  button("Behind", {0, 0, 0});
  // Created after the two buttons and as large as the screen, so it lies over both. Escape is
  // given to a button on either side of it, and the shade decides which one answers.
  SceneObject& dialog = engine.scenes().createRoot("Dialog");
  dialog.setSize({1080, 1920});
  dialog.add<Image>();  // the shade takes touches
  SceneObject& ok = button("Ok", {0, -200, 0}, &dialog);
  SceneObject& close = button("DialogClose", {300, 200, 0}, &dialog, {100, 100});
  close.get<Button>()->setKey(KeyChord::parse("escape"));
  ok.get<Button>()->setKey(KeyChord::parse("return"));

  // Two controls are in reach, so the focus goes Ok, DialogClose and back to Ok.
  key("tab");
  key("tab");
  key("tab");
  EXPECT_EQ(focus(), "Ok") << "Tab went behind the dialog's shade";
  key("escape");
  EXPECT_EQ(log, (std::vector<std::string>{"DialogClose"})) << "Escape did not press the dialog's close button";
  // Hiding the dialog hides its children too: the focus leaves Ok, Escape passes to PanelClose,
  // and Return, which was Ok's key, presses nothing.
  dialog.setActive(false);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(focus(), "none") << "a hidden control kept the focus";
  key("escape");
  EXPECT_EQ(log.back(), "PanelClose");
  key("return");  // no focus, no button answering Enter shows
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(Keyboard, FocusInAScrolledGridScrollsItIntoView) {
  SceneObject& view = engine.scenes().createRoot("View");
  view.setSize({400, 300});
  view.add<Image>();
  auto& scroll = view.add<ScrollView>();
  SceneObject& content = view.createChild("Content");
  content.setLayout({{400, 300}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
  auto& grid = content.add<GridLayout>();
  grid.cellSize = {200, 100};
  grid.constraint = GridLayout::Constraint::FixedColumns;
  grid.constraintCount = 2;
  scroll.setContent(content.handle());
  std::vector<SceneObject*> cells;
  // The grid places the cells, so the position passed is left at zero. Twelve in 2 columns make 6
  // rows of 100, twice the view's height.
  for (int i = 0; i < 12; ++i) cells.push_back(&button("Cell" + std::to_string(i), {}, &content));
  engine.runFrame(1.0 / 60);
  key("tab");
  EXPECT_EQ(focus(), "Cell0");
  // A row is 2 cells, so five steps go 0, 2, 4, 6, 8, 10.
  for (int i = 0; i < 5; ++i) key("down");
  EXPECT_EQ(focus(), "Cell10") << "down did not keep to the column";
  EXPECT_GT(scroll.offset().y, 0) << "the view did not scroll to the focus";
  // Brings the layout up to date with the scroll offset before the cell's bounds are read. Its
  // centre, turned into screen coordinates, must then hit the cell itself.
  engine.layoutPass();
  const RectF r = cells[10]->worldTransform().bounds(cells[10]->localRect());
  EXPECT_EQ(engine.controlAt(engine.sceneToScreen({r.x + r.w / 2, r.y + r.h / 2})), cells[10])
      << "the focus is not where a touch reaches it";
  key("up");
  EXPECT_EQ(focus(), "Cell8");
}

TEST_F(Keyboard, CopyPasteAndTheInputMethodsCompositionInAField) {
  Clipboard clipboard;
  engine.setClipboard(&clipboard);
  SceneObject& in = engine.scenes().createRoot("Name");
  in.setSize({800, 100});
  TextInput& field = in.add<TextInput>();
  field.setStyle(TextStyle{.size = 40, .hAlign = HAlign::Left});
  field.setText("Ana");
  key("tab");
  ASSERT_EQ(engine.focusedInput(), &in);
  // Nothing was selected, so the whole text is copied.
  key("ctrl+c");
  EXPECT_EQ(clipboard.text(), "Ana");
  key("space");  // a blank is typed, not a press
  EXPECT_EQ(field.text(), "Ana");
  // Characters arrive through typeText, apart from key presses, which is why the Space key above
  // added nothing.
  engine.input().typeText(" ");
  engine.runFrame(1.0 / 60);

  // The rect is read after a draw, here and below, so that it belongs to the caret as it now
  // stands.
  engine.drawNow();
  const std::optional<RectF> before = engine.textInputRect();
  ASSERT_TRUE(before) << "no candidate window rect at the caret";
  engine.input().preedit("かな");
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(field.preedit(), "かな");
  EXPECT_EQ(field.text(), "Ana ") << "the composition went into the text before it was committed";
  engine.drawNow();
  ASSERT_TRUE(engine.textInputRect());
  EXPECT_GT(engine.textInputRect()->x, before->x + 40) << "the candidate window did not follow the composition";

  engine.input().typeText("仮名");  // the method commits
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(field.text(), "Ana 仮名");
  EXPECT_EQ(field.preedit(), "");
  // Replaces the copied name; the paste goes in at the caret, after the committed text.
  clipboard.setText("!");
  key("ctrl+v");
  EXPECT_EQ(field.text(), "Ana 仮名!");

  engine.input().preedit("x");
  engine.runFrame(1.0 / 60);
  key("escape");  // no panel to close: the field lets the keyboard go, and a composition ends with its focus
  EXPECT_EQ(engine.focusedInput(), nullptr);
  EXPECT_EQ(field.preedit(), "");
  engine.drawNow();
  EXPECT_FALSE(engine.textInputRect());
}

}  // namespace
}  // namespace quilmera::platform
