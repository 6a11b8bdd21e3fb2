// Label text that no one types by hand: what of it is laid out (the visible
// prefix, as valid UTF-8), and that huge, broken or exotic texts draw in a
// bounded surface without changing the text a label keeps.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/shown_text.h"
#include "platform/engine/render/text_raster.h"

namespace quilmera::platform {
namespace {

// Reserves the whole length first, so the multi-megabyte texts are built without the string
// growing and copying itself on the way.
std::string repeat(const std::string& unit, std::size_t times) {
  std::string s;
  s.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

// U+FFFD as its three UTF-8 bytes. The cases expect one for each bad byte, and one for NUL, which
// is valid UTF-8 but is replaced all the same.
const std::string kFffd = "\xEF\xBF\xBD";

TEST(ShownText, KeepsWhatCanShowAsValidUtf8) {
  struct Case {
    const char* what;
    std::string text;
    ShownTextLimits limits;
    std::string shown;
  };
  // Limits count characters, not bytes: 2 lines of 3 let 6 of the 10 letters show. Unwrapped, the
  // 3 apply to each line by itself, and the break after a cut line stays. Broken input is replaced
  // byte by byte, so the two bytes of a cut-off sequence give two replacements. The NUL case
  // passes its length because a plain literal would end at the NUL.
  const Case cases[] = {
      {"short text as it is", "Hola, ñandú 名前", {.lines = 3, .perLine = 20}, "Hola, ñandú 名前"},
      {"wrapped: lines × characters", "abcdefghij", {.lines = 2, .perLine = 3}, "abcdef"},
      {"a break starts a line", "a\nb\nc\nd", {.lines = 3, .perLine = 9}, "a\nb\nc"},
      {"\\r\\n is one break", "a\r\nb\r\nc", {.lines = 2, .perLine = 9}, "a\r\nb"},
      {"paragraph separators count", "a\u2029b\u2028c", {.lines = 2, .perLine = 9}, "a\u2029b"},
      {"unwrapped: a long line is cut, the next kept",
       "abcdefg\nhi",
       {.lines = 2, .perLine = 3, .wrapped = false},
       "abc\nhi"},
      {"unwrapped: each long line cut at its own break",
       "abcdef\rghijk\nlm",
       {.lines = 3, .perLine = 3, .wrapped = false},
       "abc\rghi\nlm"},
      {"never inside a character", "ééééé", {.lines = 1, .perLine = 2}, "éé"},
      {"four-byte characters", "😀😀😀", {.lines = 1, .perLine = 2}, "😀😀"},
      {"the total cap", "abcdefghij", {.lines = 9, .perLine = 9, .total = 4}, "abcd"},
      {"NUL bytes", std::string("a\0b", 3), {.lines = 1, .perLine = 9}, "a" + kFffd + "b"},
      {"stray continuation byte", "a\x80z", {.lines = 1, .perLine = 9}, "a" + kFffd + "z"},
      {"sequence cut off at the end", "ab\xE2\x82", {.lines = 1, .perLine = 9}, "ab" + kFffd + kFffd},
      {"overlong form", "\xC0\x80x", {.lines = 1, .perLine = 9}, kFffd + kFffd + "x"},
      {"surrogate", "\xED\xA0\x80", {.lines = 1, .perLine = 9}, kFffd + kFffd + kFffd},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {.lines = 1, .perLine = 9}, repeat(kFffd, 4)},
  };
  for (const Case& c : cases) EXPECT_EQ(shownText(c.text, c.limits), c.shown) << c.what;
}

struct Hostile {
  const char* what;
  std::string text;
};

std::vector<Hostile> hostileTexts() {
  std::string bytes;
  // 7919 is odd, so the products run through all 256 byte values before repeating: 0, 239, 222 and
  // so on. The largest, 199,999 × 7919, is about 1.58 billion and still fits a 32-bit int.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>((i * 7919) % 256);
  return {
      {"10 MB of prose", repeat("Quilmera dresses a little character. ", 10'000'000 / 37)},
      {"10 MB in one word", std::string(10'000'000, 'W')},
      {"a million line breaks", repeat("\n", 1'000'000) + "end"},
      {"invalid UTF-8", bytes},
      {"NUL bytes", repeat(std::string("ab\0", 3), 100'000)},
      {"a tower of combining marks", "a" + repeat("\u0301\u0308\u0323", 100'000)},
      {"right to left", repeat("שלום עולם مرحبا بالعالم ", 20'000)},
      {"emoji sequences", repeat("👩‍👩‍👧‍👦🇯🇵🏳️‍🌈 ", 20'000)},
  };
}

TEST(HostileText, DrawsInABoundedSurfaceAndKeepsTheText) {
  std::unique_ptr<Engine> engine = Engine::headless(270, 480);
  SceneObject& box = engine->scenes().createRoot("Box");
  box.setSize({340, 260});
  Label& label = box.add<Label>();
  TextRaster raster;
  for (const Hostile& h : hostileTexts()) {
    for (bool wrap : {true, false}) {
      SCOPED_TRACE(std::string(h.what) + (wrap ? ", wrapped" : ", on one line"));
      // A copy of the label's style, so that only the wrapping changes; the label is reused, each
      // text replacing the last.
      TextStyle style = label.style();
      style.wrap = wrap;
      label.setStyle(style);
      label.setText(h.text);
      engine->renderer().invalidate();
      const Bitmap shot = engine->readScreen();
      EXPECT_EQ(shot.width, 270);
      EXPECT_EQ(label.text(), h.text);

      // What the label hands the layout, as the renderer cuts it for a
      // 300 × 200 box on a 1080 × 1920 screen at 40 pixels.
      const int maxWidth = 300 + 1080, maxHeight = 200 + 1920;
      // One is added so that a partly visible line or character counts. At 4 pixels a character,
      // wrapped lines get 300 / 4 + 1 = 76 characters and unwrapped ones 1380 / 4 + 1 = 346.
      const std::string shown =
          shownText(h.text, {.lines = static_cast<std::size_t>(maxHeight / raster.lineHeight(40, false) + 1),
                             .perLine = static_cast<std::size_t>(wrap ? 300 : maxWidth) / 4 + 1,
                             .wrapped = wrap});
      // 262,144 bytes: 65,536 characters at UTF-8's longest, four bytes each.
      EXPECT_LE(shown.size(), 4u << 16);
      SDL_Surface* s = raster.render(shown, 40, false, HAlign::Centre, wrap ? 300 : 0, maxWidth, maxHeight);
      // Stops on null, since the next lines read the surface. The size checks go on when they
      // fail, so the surface is still freed.
      ASSERT_NE(s, nullptr);
      EXPECT_LE(s->w, maxWidth);
      EXPECT_LE(s->h, maxHeight);
      SDL_FreeSurface(s);
    }
  }
}

}  // namespace
}  // namespace quilmera::platform
