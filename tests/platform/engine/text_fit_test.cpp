// Text that fits its box: long names and bios (accents, Japanese without
// spaces, one endless word, many lines, a label that does not wrap) are set
// smaller until they fit, so no drawn pixel lands outside the label's rect;
// text that fits keeps the size it asks for; a field's caret stands where
// the laid-out text puts its character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/text_layout_check.h"
#include "platform/engine/ui/text_input.h"

namespace quilmera::platform {
namespace {

struct Box {
  int x0, y0, x1, y1;  // screen pixels, rows from the top, half-open
};

// The box of the pixels of a width × height picture where `counts(x, y)` holds.
template <class Counts>
Box boxOf(int width, int height, Counts counts) {
  Box box{width, height, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (counts(x, y))
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
  return box;
}

// The box of every pixel that is not the white background.
Box inked(const Bitmap& b) {
  return boxOf(b.width, b.height, [&](int x, int y) {
    const std::uint8_t* p = b.pixel(x, y);
    return !(p[0] == 255 && p[1] == 255 && p[2] == 255);
  });
}

// The box of the pixels that differ between two pictures of one size.
Box changed(const Bitmap& a, const Bitmap& b) {
  return boxOf(a.width, a.height, [&](int x, int y) { return std::memcmp(a.pixel(x, y), b.pixel(x, y), 3) != 0; });
}

// A headless reference screen on a white ground holding one object of the given size.
struct WhiteScreen {
  WhiteScreen(float w, float h) : engine(Engine::headless(1080, 1920)), object(engine->scenes().createRoot("Text")) {
    engine->renderer().clearColour = {1, 1, 1, 1};
    object.setSize({w, h});
  }
  std::unique_ptr<Engine> engine;
  SceneObject& object;
};

struct Case {
  const char* what;
  std::string text;
  float w, h;  // the label's rect, reference units (1 unit = 1 pixel on a 1080 × 1920 screen)
  bool wrap;
  bool input;  // a text field rather than a label
  bool cut;    // past the smallest size: cut at the rect, and the renderer names it
};

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(TextFit, DrawnTextStaysInsideItsRect) {
  const Case cases[] = {
      {"a long English bio", repeat("Loves rainy days, strawberry cake and long walks. ", 4), 340, 260, true, false,
       false},
      {"accents", repeat("Élodie Müller — señorita Ñandú, Zoë, Çava! ", 5), 340, 200, true, false, false},
      {"Japanese without spaces", repeat("さくら桜子は抹茶とねこが大好きです。", 6), 340, 200, true, false, false},
      {"one endless word", repeat("Supercalifragilistic", 12), 300, 120, true, false, false},
      {"many short lines", repeat("line\n", 30), 300, 200, true, false, true},
      {"a long name that does not wrap", "Maximiliana Esperanza de la Cruz", 300, 60, false, false, false},
      {"a long name in a field", repeat("Anastasia ", 4), 400, 70, true, true, false},
      {"a bio past the floor size", repeat("あいうえお", 200), 200, 60, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WhiteScreen screen(c.w, c.h);
    const auto& e = screen.engine;
    SceneObject& o = screen.object;
    TextStyle st;
    st.size = 40;
    st.colour = {0.3f, 0.1f, 0.5f, 1};
    st.wrap = c.wrap;
    st.hAlign = HAlign::Left;
    st.vAlign = VAlign::Top;
    if (c.input) {
      auto& in = o.add<TextInput>();
      in.setStyle(st);
      in.setText(c.text);
    } else {
      auto& l = o.add<Label>();
      l.setStyle(st);
      l.setText(c.text);
    }
    e->renderer().notesLayout = true;
    const Bitmap b = e->readScreen();
    EXPECT_EQ(cutTexts(e->renderer()), c.cut ? std::vector<std::string>{"Text"} : std::vector<std::string>{});
    const Box rect{static_cast<int>(540 - c.w / 2), static_cast<int>(960 - c.h / 2), static_cast<int>(540 + c.w / 2),
                   static_cast<int>(960 + c.h / 2)};
    const Box ink = inked(b);
    ASSERT_LT(ink.x0, ink.x1) << "nothing drawn";
    EXPECT_GE(ink.x0, rect.x0);
    EXPECT_GE(ink.y0, rect.y0);
    EXPECT_LE(ink.x1, rect.x1);
    EXPECT_LE(ink.y1, rect.y1);
    EXPECT_TRUE(ink.x1 - ink.x0 > c.w * 0.6f || ink.y1 - ink.y0 > c.h / 2)
        << "the text fills its rect along one side rather than shrinking to a speck";
  }
}

TEST(TextFit, TextThatFitsKeepsItsSize) {
  std::unique_ptr<Engine> e = Engine::headless(1080, 1920);
  e->renderer().clearColour = {1, 1, 1, 1};
  SceneObject& o = e->scenes().createRoot("Text");
  TextStyle st;
  st.size = 60;
  auto& l = o.add<Label>();
  l.setStyle(st);
  l.setText("Hi Ana");
  o.setSize({900, 400});
  const Box roomy = inked(e->readScreen());
  o.setSize({300, 90});  // still room for it
  const Box snug = inked(e->readScreen());
  EXPECT_EQ(roomy.x1 - roomy.x0, snug.x1 - snug.x0);
  EXPECT_EQ(roomy.y1 - roomy.y0, snug.y1 - snug.y0);
  o.setSize({120, 90});  // too narrow: wraps to two lines, too tall: smaller
  const Box narrow = inked(e->readScreen());
  EXPECT_LT(narrow.x1 - narrow.x0, roomy.x1 - roomy.x0);
  EXPECT_LE(narrow.y1 - narrow.y0, 90);
}

TEST(TextFit, AWordTooWideForItsButtonIsSetSmallerRatherThanSplit) {
  // A button's one word (as "RESET" reads in German): one line, as the same
  // label unwrapped sets it; two words may still go on two lines.
  auto inkOf = [](const std::string& text, bool wrap) {
    std::unique_ptr<Engine> e = Engine::headless(1080, 1920);
    e->renderer().clearColour = {1, 1, 1, 1};
    SceneObject& o = e->scenes().createRoot("Text");
    o.setSize({150, 80});
    TextStyle st;
    st.size = 34;
    st.bold = true;
    st.wrap = wrap;
    auto& l = o.add<Label>();
    l.setStyle(st);
    l.setText(text);
    return inked(e->readScreen());
  };
  const Box wrapped = inkOf("ZURÜCKSETZEN", true), oneLine = inkOf("ZURÜCKSETZEN", false);
  EXPECT_EQ(wrapped.x1 - wrapped.x0, oneLine.x1 - oneLine.x0);
  EXPECT_EQ(wrapped.y1 - wrapped.y0, oneLine.y1 - oneLine.y0);
  const Box twoLines = inkOf("BIG WORLD", true), unwrapped = inkOf("BIG WORLD", false);
  EXPECT_GT(twoLines.y1 - twoLines.y0, (unwrapped.y1 - unwrapped.y0) * 3 / 2);
}

// The caret at the end of the text stands just after the last character
// drawn, on the last line: centred, wrapped (left and centred) and shrunk
// to fit. Found as what focusing the field changes on the screen.
TEST(TextFit, TheCaretAtTheEndStandsAfterTheLastCharacterDrawn) {
  struct CaretCase {
    const char* what;
    std::string text;
    float w, h;
    bool wrap;
    HAlign align;
  };
  const CaretCase cases[] = {
      {"a centred line", "Ana", 600, 80, false, HAlign::Centre},
      {"centred wrapped text", "Loves rainy days and strawberry cake", 360, 240, true, HAlign::Centre},
      {"left wrapped text", "Loves rainy days and strawberry cake", 360, 240, true, HAlign::Left},
      {"text shrunk to fit", repeat("Anastasia ", 4) + "Rose", 400, 70, true, HAlign::Centre},
  };
  for (const CaretCase& c : cases) {
    SCOPED_TRACE(c.what);
    WhiteScreen screen(c.w, c.h);
    const auto& e = screen.engine;
    SceneObject& o = screen.object;
    TextStyle st;
    st.size = 40;
    st.wrap = c.wrap;
    st.hAlign = c.align;
    auto& in = o.add<TextInput>();
    in.setStyle(st);
    in.setText(c.text);
    const Bitmap plain = e->readScreen();
    in.setFocused(true);
    const Box caret = changed(plain, e->readScreen());
    ASSERT_LT(caret.x0, caret.x1) << "no caret drawn";
    const Box text = inked(plain);
    // The ink of the caret's line ends just before it...
    Bitmap line = plain;
    for (int y = 0; y < line.height; ++y)
      if (y < caret.y0 || y >= caret.y1) std::memset(line.pixel(0, y), 255, static_cast<std::size_t>(line.width) * 4);
    const Box lineInk = inked(line);
    EXPECT_GE(caret.x0, lineInk.x1 - 4);
    EXPECT_LE(caret.x0, lineInk.x1 + 10);
    // ...and that line is the last one.
    EXPECT_GE(caret.y1, text.y1 - 2);
    EXPECT_LT(caret.y0, text.y1);
    if (c.wrap && c.h > 100) {
      EXPECT_GT(caret.y0, text.y0 + 20) << "wrapped text shows on more than one line";
    }
  }
}

}  // namespace
}  // namespace quilmera::platform
