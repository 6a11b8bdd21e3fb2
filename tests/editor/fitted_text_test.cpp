// Text fitting: at the chosen size the text, wrapped as a label or text box
// draws it, fits the box; a short text keeps the largest size.
#include "editor/fitted_text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/text_raster.h"

namespace quilmera::editor {
namespace {

// Chooses a size for each sample text with fittedTextSize, then draws the text at that size and
// measures the result. Drawing gives a check apart from the fitting itself, and both use the same
// box width. The sizes run from largest to smallest, and the first is what a short text must keep.
constexpr float kSizes[] = {40, 34, 28, 24, 20, 16};

int drawnHeight(platform::TextRaster& raster, const std::string& text, float size, float width) {
  // The width makes the raster wrap the text, so the surface height covers all its lines. The
  // sizes are whole numbers, so the cast loses nothing.
  SDL_Surface* s = raster.render(text, static_cast<int>(size), false, platform::HAlign::Centre, static_cast<int>(width));
  if (s == nullptr) return 0;
  const int h = s->h;
  SDL_FreeSurface(s);
  return h;
}

TEST(FittedText, TheLongestTextsFitTheirBoxAndShortOnesStayLarge) {
  const platform::Vec2 bubble{280, 130}, bioCard{360, 380};
  struct Case {
    const char* what;
    std::string text;
    platform::Vec2 box;
  } cases[] = {
      {"a word", "Hi!", bubble},
      {"a sentence", "Hi! How are you today?", bubble},
      {"eighty letters", "Eighty characters is the limit of a bubble, so this one says quite a lot, yes!!", bubble},
      {"eighty wide letters", std::string(80, 'W'), bubble},
      {"forty kanji and kana", "こんにちは、元気ですか？今日はいい天気ですね。公園に行きましょう！明日も会いましょう。", bubble},
      {"a full bio", std::string(40, 'N') + "\nAge: " + std::string(40, 'a') + "\nLikes: " + std::string(40, 'l') +
                         "\nDislikes: " + std::string(40, 'd') + "\n" + std::string(200, 's') + "\n",
       bioCard},
  };
  platform::TextRaster raster;
  for (const Case& c : cases) {
    const float size = fittedTextSize(c.text, c.box, kSizes);
    EXPECT_LE(drawnHeight(raster, c.text, size, c.box.x), c.box.y) << c.what << " at " << size;
  }
  EXPECT_EQ(fittedTextSize("Hi!", bubble, kSizes), kSizes[0]);
  // Both texts have 80 letters, so only measuring their widths, not counting letters, can give the
  // wide one a smaller size.
  EXPECT_LT(fittedTextSize(std::string(80, 'W'), bubble, kSizes), fittedTextSize(std::string(80, 'i'), bubble, kSizes));
}

}  // namespace
}  // namespace quilmera::editor
