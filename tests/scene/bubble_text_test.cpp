// Bubble text sizing: at the chosen size the text, wrapped as the text box
// draws it, fits the box, and a short text stays large.
#include "scene/bubble_text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/text_raster.h"

namespace quilmera::scene {
namespace {

constexpr platform::Vec2 kBox{280, 130};  // the text box of the bubble template

int drawnHeight(platform::TextRaster& raster, const std::string& text, float size) {
  SDL_Surface* s = raster.render(text, static_cast<int>(size), false, platform::HAlign::Centre,
                                 static_cast<int>(kBox.x));
  if (s == nullptr) return 0;
  const int h = s->h;
  SDL_FreeSurface(s);
  return h;
}

TEST(BubbleText, TheLongestTextsFitTheBoxAndShortOnesStayLarge) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"a word", "Hi!"},
      {"a sentence", "Hi! How are you today?"},
      {"eighty letters", "Eighty characters is the limit of a bubble, so this one says quite a lot, yes!!"},
      {"eighty wide letters", std::string(80, 'W')},
      {"forty kanji and kana", "こんにちは、元気ですか？今日はいい天気ですね。公園に行きましょう！明日も会いましょう。"},
  };
  platform::TextRaster raster;
  for (const Case& c : cases) {
    const float size = bubbleTextSize(c.text, kBox);
    EXPECT_LE(drawnHeight(raster, c.text, size), kBox.y) << c.what << " at " << size;
  }
  EXPECT_EQ(bubbleTextSize("Hi!", kBox), kBubbleTextSizes[0]);
  EXPECT_LT(bubbleTextSize(std::string(80, 'W'), kBox), bubbleTextSize(std::string(80, 'i'), kBox));
}

}  // namespace
}  // namespace quilmera::scene
