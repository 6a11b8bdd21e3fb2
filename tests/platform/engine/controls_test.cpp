// Buttons, selection, taps through the layout, toggles, sliders, text input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/pressed_look.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/toggle.h"

namespace quilmera::platform {
namespace {

// The tests put controls into a scene, feed touches, wheel steps, text and keys to engine.input(),
// and run a frame so that the engine hands them to the controls; what happened is then read from
// the controls or from the log. The fixture holds the engine and that log, which the handlers of
// its buttons fill with their names in the order of the presses. Input has to be queued before the
// frame that is meant to act on it. Pressed colours, key chords and the clipboard are tested
// without the fixture, by calling them directly.
class Controls : public ::testing::Test {
 protected:
  // Makes a root, or a child when a parent is given, with an image and a button that logs its
  // name. The handler copies the name because the reference passed in may be gone by the time of
  // the press. Where buttons overlap, the one created later lies on top.
  SceneObject& button(const std::string& name, Vec3 pos, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject& o = parent ? parent->createChild(name) : engine.scenes().createRoot(name);
    o.setLocalPosition(pos);
    o.setSize(size);
    o.add<Image>();
    o.add<Button>().addHandler([this, name] { log.push_back(name); });
    return o;
  }
  // Touch down and touch up each get a frame of their own, so the button goes through being held
  // before it is released. Points are screen pixels: the scene's origin is at (540, 960).
  void tap(Vec2 screen) {
    engine.input().touchDown(0, screen);
    engine.runFrame(1.0 / 60);
    engine.input().touchUp(0, screen);
    engine.runFrame(1.0 / 60);
  }
  Engine engine;  // 1080 × 1920 headless: screen pixel = reference unit, origin lower-left
  std::vector<std::string> log;
};

TEST_F(Controls, HandlersRunInOrderAndCanBeRemovedOrCleared) {
  SceneObject& o = engine.scenes().createRoot("B");
  Button& b = o.add<Button>();
  std::string seq;
  b.addHandler([&] { seq += "1"; });
  const HandlerId two = b.addHandler([&] { seq += "2"; });
  b.addHandler([&] { seq += "3"; });
  b.press();
  EXPECT_EQ(seq, "123");
  EXPECT_TRUE(b.removeHandler(two));
  // The id is used up by the first removal, so a second one reports false and changes nothing.
  EXPECT_FALSE(b.removeHandler(two));
  b.press();
  EXPECT_EQ(seq, "12313");
  b.clearHandlers();
  b.addHandler([&] { seq += "N"; });
  b.press();
  EXPECT_EQ(seq, "12313N");
  // Pressing from code selects the object too, without any touch.
  EXPECT_EQ(engine.currentSelection(), &o);
}

TEST_F(Controls, HandlerReplacingTheListDuringAPressDoesNotBreakIt) {
  Button& b = engine.scenes().createRoot("B").add<Button>();
  int runs = 0;
  // The handler empties the list it is being run from and then still uses its captures, so the
  // press has to keep it alive until it returns. The handler added meanwhile waits for the next
  // press: runs goes to 1, then to 11.
  b.addHandler([&] {
    ++runs;
    b.clearHandlers();
    b.addHandler([&] { runs += 10; });
  });
  b.press();
  EXPECT_EQ(runs, 1);
  b.press();
  EXPECT_EQ(runs, 11);
}

TEST_F(Controls, TapPressesTopmostShownButtonAndSelectionStays) {
  button("Under", {0, 0, 0}, {400, 400});
  button("Over", {0, 0, 0}, {200, 200});
  tap({540, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"Over"}));
  EXPECT_EQ(engine.currentSelection()->name(), "Over");
  // x = 690 is past Over's edge at 640 but inside Under, which reaches 740.
  tap({540 + 150, 960});  // only Under there
  EXPECT_EQ(log, (std::vector<std::string>{"Over", "Under"}));
  tap({10, 10});  // nothing: the selection stays
  EXPECT_EQ(engine.currentSelection()->name(), "Under");
  engine.scenes().find("Over")->setActive(false);
  tap({540, 960});
  EXPECT_EQ(log.back(), "Under");
}

TEST_F(Controls, TapOutsideAScrollViewsViewportMissesClippedButtons) {
  SceneObject& view = engine.scenes().createRoot("View");
  view.setSize({400, 400});
  view.add<ScrollView>();
  // A button inside the view's content, lying outside the viewport.
  button("Far", {0, 500, 0}, {100, 100}, &view);
  // The tap is at the button's centre, 500 above the view's middle, while the viewport ends 200
  // above it.
  tap({540, 960 + 500});
  EXPECT_TRUE(log.empty());
}

TEST_F(Controls, DraggingAcrossAButtonInAScrollViewScrollsInsteadOfPressing) {
  SceneObject& view = engine.scenes().createRoot("View");
  view.setSize({400, 400});
  ScrollView& scroll = view.add<ScrollView>();
  SceneObject& content = view.createChild("Content");
  // The content hangs from the view's top edge. At 1200 high in a view of 400 it can scroll by 800
  // at most, which is the clamp checked below.
  content.setLayout({{400, 1200}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
  scroll.setContent(content.handle());
  button("Item", {0, -100, 0}, {400, 200}, &content);
  engine.input().touchDown(0, {540, 960 + 100});
  engine.runFrame(1.0 / 60);
  engine.input().touchMove(0, {540, 960 + 250});
  engine.runFrame(1.0 / 60);
  engine.input().touchUp(0, {540, 960 + 250});
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(log.empty());
  // The finger went up by 150, from 100 to 250 above the centre, and the content follows it one to
  // one.
  EXPECT_FLOAT_EQ(scroll.offset().y, 150);
  EXPECT_FLOAT_EQ(content.localPosition().y, 150);
  scroll.setOffset({0, 5000});
  EXPECT_FLOAT_EQ(scroll.offset().y, 800) << "clamped to the content's far edge";
  engine.input().wheel({540, 960}, 2);
  engine.runFrame(1.0 / 60);
  EXPECT_LT(scroll.offset().y, 800);
}

// A held button draws darker and a little smaller until the touch ends, also
// when the touch ends outside it or turns into a scroll.
TEST_F(Controls, HeldButtonShowsItsPressedLookWhileHeld) {
  Bitmap white(4, 4);
  std::fill(white.rgba.begin(), white.rgba.end(), 255);
  SceneObject& b = button("B", {0, 0, 0}, {400, 400});
  b.get<Image>()->setSprite(Sprite::fromBitmap("white", white));
  // Takes y from the bottom, as touches do, and turns it into a bitmap row counted from the top;
  // the value is the red channel.
  auto pixel = [&](int x, int y) { return engine.readScreen().pixel(x, 1919 - y)[0]; };
  EXPECT_EQ(pixel(540, 960), 255);
  engine.input().touchDown(0, {540, 960});
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(b.get<Button>()->held());
  EXPECT_LT(pixel(540, 960), 230) << "darker while held";
  const auto held = engine.readScreen().pixel(540, 1919 - 960);
  EXPECT_GT(held[2], held[1] + 20) << "a white button turns lilac, not grey";
  // The button's edge is at 740 at rest, so x = 738 is white then; while held the smaller button
  // leaves the background there.
  EXPECT_EQ(pixel(540 + 198, 960), 0) << "shrunk about its centre";
  engine.input().touchUp(0, {10, 10});
  engine.runFrame(1.0 / 60);
  EXPECT_FALSE(b.get<Button>()->held());
  EXPECT_EQ(pixel(540, 960), 255);
  EXPECT_TRUE(log.empty()) << "released outside: no click";

  SceneObject& view = engine.scenes().createRoot("View");
  view.setLocalPosition({0, 600, 0});
  view.setSize({400, 400});
  ScrollView& scroll = view.add<ScrollView>();
  SceneObject& content = view.createChild("Content");
  content.setLayout({{400, 1200}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
  scroll.setContent(content.handle());
  SceneObject& item = button("Item", {0, 500, 0}, {400, 200}, &content);  // at the top of the content
  // The view's centre is at y = 1560 on screen and the item fills the top 200 of its viewport, so
  // this point is the item's centre.
  engine.input().touchDown(0, {540, 960 + 600 + 100});
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(item.get<Button>()->held());
  // Moving by 150 with no touch up is enough to end the hold, because the view takes the touch
  // over as a scroll.
  engine.input().touchMove(0, {540, 960 + 600 + 250});
  engine.runFrame(1.0 / 60);
  EXPECT_FALSE(item.get<Button>()->held()) << "a scroll is no press";
}

// The pressed shade keeps a colour's hue and deepens it; white and greys,
// which have no hue, take the interface's lilac instead of going grey.
TEST(PressedColour, DeepensTheButtonsOwnHueAndKeepsItsAlpha) {
  struct Case {
    Colour in;
    float hue;  // expected hue of the pressed colour, 0..1
  };
  // Greys have no hue to compare with, so theirs is given as a number. The other rows expect the
  // hue of the input itself, also for the third, which is nearly white but still has a tint of its
  // own.
  const Case cases[] = {
      {{1, 1, 1, 1}, 0.75f},              // white
      {{0.5f, 0.5f, 0.5f, 0.6f}, 0.75f},  // a see-through grey
      {{0xf4 / 255.0f, 0xee / 255.0f, 0xfb / 255.0f, 1}, rgbToHsv({0xf4 / 255.0f, 0xee / 255.0f, 0xfb / 255.0f, 1}).h},
      {{0xe0 / 255.0f, 0x5a / 255.0f, 0x6b / 255.0f, 1}, rgbToHsv({0xe0 / 255.0f, 0x5a / 255.0f, 0x6b / 255.0f, 1}).h},
      {{0x8e / 255.0f, 0x5b / 255.0f, 0xd6 / 255.0f, 1}, rgbToHsv({0x8e / 255.0f, 0x5b / 255.0f, 0xd6 / 255.0f, 1}).h},
  };
  for (const Case& c : cases) {
    const Colour p = pressedColour(c.in);
    const Hsv before = rgbToHsv(c.in), after = rgbToHsv(p);
    SCOPED_TRACE(testing::Message() << c.in.r << " " << c.in.g << " " << c.in.b);
    EXPECT_NEAR(after.h, c.hue, 0.01f);
    EXPECT_LT(after.v, before.v * 0.9f) << "darker";
    // The floor of 0.15 is for white and grey, which start at a saturation of 0 and would pass a
    // plain comparison even if they stayed grey.
    EXPECT_GE(after.s, std::max(before.s, 0.15f)) << "no greyer than before";
    EXPECT_EQ(p.a, c.in.a);
  }
}

TEST_F(Controls, WheelScrollsAHorizontalOnlyViewSideways) {
  SceneObject& view = engine.scenes().createRoot("Bar");
  view.setSize({400, 100});
  ScrollView& scroll = view.add<ScrollView>();
  scroll.setDirections(true, false);
  SceneObject& content = view.createChild("Strip");
  content.setLayout({{1200, 100}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}});
  scroll.setContent(content.handle());
  button("Item", {100, 0, 0}, {100, 100}, &content);
  // Wheel down over a button in the bar: the strip moves towards its end.
  engine.input().wheel({540 - 100, 960}, -2);
  engine.runFrame(1.0 / 60);
  // Two steps moved the strip by 120, so a step is worth 60; the five steps back would reach 120 -
  // 300 = -180 and stop at 0.
  EXPECT_FLOAT_EQ(scroll.offset().x, 120);
  EXPECT_FLOAT_EQ(scroll.offset().y, 0);
  engine.input().wheel({540, 960}, 5);
  engine.runFrame(1.0 / 60);
  EXPECT_FLOAT_EQ(scroll.offset().x, 0) << "clamped at the start";
  EXPECT_TRUE(log.empty());
}

TEST_F(Controls, HiddenOrDestroyedControlsIgnorePresses) {
  SceneObject& o = button("B", {0, 0, 0}, {100, 100});
  ComponentRef<Button> ref(&o);
  o.setActive(false);
  // The ref still reaches the hidden button; the press itself has to see that the object is not
  // shown.
  ref->press();
  EXPECT_TRUE(log.empty());
  o.destroy();
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(Controls, ToggleSliderAndTextInput) {
  SceneObject& t = engine.scenes().createRoot("T");
  t.setLocalPosition({-300, 0, 0});
  t.setSize({100, 100});
  Toggle& toggle = t.add<Toggle>();
  std::vector<bool> seen;
  toggle.addHandler([&](bool on) { seen.push_back(on); });
  tap({240, 960});
  EXPECT_TRUE(toggle.isOn());
  // The toggle is on already, so its handlers are not told again and seen keeps one entry.
  toggle.setOn(true);
  EXPECT_EQ(seen, (std::vector<bool>{true}));

  SceneObject& s = engine.scenes().createRoot("S");
  s.setLocalPosition({0, -500, 0});
  s.setSize({1000, 50});
  Slider& slider = s.add<Slider>();
  // The slider covers x from 40 to 1040, so a tap at 790 gives (790 - 40) / 1000 = 0.75.
  tap({540 + 250, 460});
  EXPECT_NEAR(slider.value(), 0.75, 0.01);
  slider.setValue(7);
  EXPECT_EQ(slider.value(), 1);

  SceneObject& in = engine.scenes().createRoot("Name");
  in.setLocalPosition({0, 500, 0});
  in.setSize({600, 100});
  TextInput& field = in.add<TextInput>();
  field.setCharacterLimit(5);
  tap({540, 1460});
  EXPECT_TRUE(field.focused());
  engine.input().typeText("héllo world");
  engine.runFrame(1.0 / 60);
  // The limit and the caret count characters, not bytes: é takes two bytes in UTF-8 but one place
  // of the five.
  EXPECT_EQ(field.text(), "héllo");
  engine.input().backspace();
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(field.text(), "héll");
  EXPECT_EQ(field.caret(), 4);
}

// A text past the limit ends before the word the limit would split, when a
// blank before it leaves something to keep; the room left counts characters.
TEST_F(Controls, ALimitCutsBeforeTheSplitWordAndTellsTheRoomLeft) {
  TextInput& field = engine.scenes().createRoot("Bubble").add<TextInput>();
  // -1 stands for no limit, which keeps it apart from 0, a full field.
  EXPECT_EQ(field.roomLeft(), -1);
  struct Case {
    int limit;
    const char* text;
    const char* kept;
    int room;
  };
  // At a limit of 10 the first text would end in "a much lon", so it goes back to "a much" and
  // leaves room for 4. At 6 the limit falls between words and the blank stays. "MikaMikaMika" has
  // no blank, and cutting " abcdef" at its leading one would leave nothing, so both are cut at the
  // limit itself.
  for (const Case& c : {Case{10, "a much longer name", "a much", 4}, Case{6, "hello world", "hello ", 0},
                        Case{11, "hello world", "hello world", 0}, Case{4, "MikaMikaMika", "Mika", 0},
                        Case{8, "héllo wörld", "héllo", 3}, Case{3, " abcdef", " ab", 0}}) {
    field.setCharacterLimit(c.limit);
    field.setText(c.text);
    EXPECT_EQ(field.text(), c.kept) << c.text << " in " << c.limit;
    EXPECT_EQ(field.roomLeft(), c.room) << c.text;
  }
  // Typed or pasted text that does not fit is cut the same way at the caret.
  field.setCharacterLimit(12);
  field.setText("Hi ");
  field.setFocused(true);
  // Nine places are left and "there fri" would split the second word, so only "there" goes in.
  field.typeText("there friend");
  EXPECT_EQ(field.text(), "Hi there");
  EXPECT_EQ(field.roomLeft(), 4);
  // Only the typed text is searched for a blank: "everyone" has none and fills the 4 places left,
  // and the words already in the field are not cut back.
  field.typeText("everyone");
  EXPECT_EQ(field.text(), "Hi thereever");
  EXPECT_EQ(field.roomLeft(), 0);
  field.typeText("!");
  EXPECT_EQ(field.text(), "Hi thereever");
}

TEST_F(Controls, KeysEditTheFocusedFieldAndLastOneFrame) {
  Clipboard clipboard;
  engine.setClipboard(&clipboard);
  SceneObject& in = engine.scenes().createRoot("Name");
  in.setSize({600, 100});
  TextInput& field = in.add<TextInput>();
  field.setCharacterLimit(5);
  tap({540, 960});
  ASSERT_TRUE(field.focused());
  clipboard.setText("ab\ncdefg");
  // Presses one chord and runs the frame that handles it. The parse result is used unchecked, so
  // the chord has to be a valid one.
  const auto key = [&](const char* chord) {
    engine.input().keyPressed(*KeyChord::parse(chord));
    engine.runFrame(1.0 / 60);
  };
  key("ctrl+v");  // line breaks dropped, the limit kept
  EXPECT_EQ(field.text(), "abcde");
  EXPECT_TRUE(engine.input().pressed("ctrl+v"));
  key("left");
  // The caret went from 5 to 4, so this removes the "d" before it and leaves the caret at 3.
  key("backspace");
  EXPECT_EQ(field.text(), "abce");
  EXPECT_EQ(field.caret(), 3);
  key("home");
  key("ctrl+z");  // not an editing key: the field stays, the key is there for behaviours
  EXPECT_EQ(field.text(), "abce");
  EXPECT_EQ(field.caret(), 0);
  EXPECT_TRUE(engine.input().pressed("Ctrl+Z"));
  EXPECT_FALSE(engine.input().pressed("ctrl+v"));
  // A frame without new keys empties the list, so a press is not seen twice.
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(engine.input().keys().empty());
  // Hidden with its panel, the field holds no focus and takes no typing.
  in.setActive(false);
  EXPECT_EQ(engine.focusedInput(), nullptr);
  engine.input().typeText("x");
  engine.runFrame(1.0 / 60);
  // Showing the field again does not give back its focus, and the "x" typed meanwhile is not kept
  // for it.
  in.setActive(true);
  EXPECT_EQ(field.text(), "abce");
  EXPECT_FALSE(field.focused());
}

TEST(KeyChord, ReadsModifiersInAnyOrderAndRefusesWhatIsNoKey) {
  struct Case {
    const char* text;
    const char* reads;  // nullptr: refused
  };
  // Accepted chords read back in lower case with ctrl before shift, whatever order they came in.
  // Refused are an unknown key or modifier, a modifier given twice, and one with no key after it.
  const Case cases[] = {
      {"z", "z"},
      {"Ctrl+Z", "ctrl+z"},
      {"shift+ctrl+z", "ctrl+shift+z"},
      {"alt+f4", "alt+f4"},
      {"escape", "escape"},
      {"f13", nullptr},
      {"ctrl+ctrl+z", nullptr},
      {"ctrl+", nullptr},
      {"super+z", nullptr},
      {"zz", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<KeyChord> chord = KeyChord::parse(c.text);
    if (c.reads == nullptr) {
      EXPECT_FALSE(chord) << c.text;
    } else {
      ASSERT_TRUE(chord) << c.text;
      EXPECT_EQ(chord->text(), c.reads);
    }
  }
}

TEST(ClipboardTest, TextCopiedBeforeABackendMovesOver) {
  Clipboard clipboard;
  clipboard.setText("#ff0000");
  std::string desktop;
  // The backend is a reader and a writer, here over a plain string. Plugging it in writes the text
  // already held to it, so an earlier copy is not lost.
  clipboard.useBackend({[&] { return desktop; }, [&](const std::string& t) { desktop = t; }});
  EXPECT_EQ(desktop, "#ff0000");
  clipboard.setText("abc");
  EXPECT_EQ(clipboard.text(), "abc");
  EXPECT_EQ(desktop, "abc");
}

}  // namespace
}  // namespace quilmera::platform
