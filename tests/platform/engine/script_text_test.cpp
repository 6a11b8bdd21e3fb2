// Text in every script a name or a speech bubble may hold is set in real
// glyphs of the installed fonts (never the missing-glyph box), emoji in
// their own colours whatever the text's tint. The table of scripts is drawn
// as "script-table.png" in the test's working folder, for looking at.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/text_raster.h"

namespace quilmera::platform {
namespace {

struct Sample {
  const char* script;
  const char* text;
};

constexpr Sample kSamples[] = {
    {"Latin with accents", "Élodie, Ñandú, Ça, Zoë, Łódź, ß"},
    {"Cyrillic", "Привет, Жёлтый"},
    {"Greek", "Γειά σου, κόσμε"},
    {"Arabic", "مرحبا بالعالم"},
    {"Hebrew", "שלום עולם"},
    {"Devanagari", "नमस्ते दुनिया"},
    {"Thai", "สวัสดีชาวโลก"},
    {"Chinese", "你好，世界"},
    {"Japanese", "こんにちは、カタカナ、漢字"},
    {"Korean", "안녕하세요, 한글"},
    {"Emoji", "😀🐱❤️👍🏽🎨🇯🇵"},
    {"Digits and signs", "0123456789 (5 a day) #*"},
};

// What Pango makes of a text with the app's families: how many glyphs it
// could not find in any font (drawn as the hex box), and how many runs of
// emoji and of other text are set in a face with colour glyphs.
struct Shaped {
  int missing = 0;
  int emojiRuns = 0, emojiInColour = 0;
  int plainRuns = 0, plainInColour = 0;
};

Shaped shape(const std::string& text) {
  PangoFontMap* map = pango_cairo_font_map_new();
  PangoContext* context = pango_font_map_create_context(map);
  PangoLayout* l = pango_layout_new(context);
  PangoFontDescription* d = pango_font_description_from_string(kTextFamilies);
  pango_font_description_set_absolute_size(d, 40 * PANGO_SCALE);
  pango_layout_set_font_description(l, d);
  pango_font_description_free(d);
  pango_layout_set_text(l, text.data(), static_cast<int>(text.size()));
  Shaped out;
  PangoLayoutIter* it = pango_layout_get_iter(l);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    if (run == nullptr) continue;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyph g = run->glyphs->glyphs[i].glyph;
      if ((g & PANGO_GLYPH_UNKNOWN_FLAG) != 0 || g == 0) ++out.missing;
    }
    if (run->item->analysis.font == nullptr) continue;
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(run->item->analysis.font));
    const bool colour = hb_ot_color_has_png(face) || hb_ot_color_has_layers(face) || hb_ot_color_has_svg(face);
    const bool emoji = g_utf8_get_char(text.data() + run->item->offset) >= 0x1F000;
    (emoji ? out.emojiRuns : out.plainRuns) += 1;
    (emoji ? out.emojiInColour : out.plainInColour) += colour ? 1 : 0;
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  g_object_unref(l);
  g_object_unref(context);
  g_object_unref(map);
  return out;
}

TEST(ScriptText, EveryScriptHasRealGlyphs) {
  for (const Sample& s : kSamples) {
    const Shaped shaped = shape(s.text);
    EXPECT_EQ(shaped.missing, 0) << s.script << ": " << s.text;
    // Emoji in colour; letters, digits and signs never in the emoji face.
    EXPECT_EQ(shaped.emojiInColour, shaped.emojiRuns) << s.script;
    EXPECT_EQ(shaped.plainInColour, 0) << s.script;
  }
  EXPECT_GT(shape(kSamples[10].text).emojiRuns, 0);
  // The check sees a box: an unassigned code point has no glyph anywhere.
  EXPECT_GT(shape("a\u0378b").missing, 0);
}

// Share of the drawn pixels that are coloured (channels far apart), and of
// those drawn at all.
struct Inked {
  double colouredShare = 0;
  int drawn = 0;
};

Inked ink(const std::string& text, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  TextRaster raster;
  const std::uint8_t tint[4] = {r, g, b, a};
  SDL_Surface* s = raster.renderInk(text, tint, 64, false, HAlign::Left, 0);
  Inked out;
  if (s == nullptr) return out;
  int coloured = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const std::uint32_t p = row[x];
      if ((p >> 24) < 128) continue;
      ++out.drawn;
      const int c[3] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
      if (*std::max_element(c, c + 3) - *std::min_element(c, c + 3) > 80) ++coloured;
    }
  }
  SDL_FreeSurface(s);
  if (out.drawn > 0) out.colouredShare = double(coloured) / out.drawn;
  return out;
}

TEST(ScriptText, EmojiKeepTheirColoursUnderATintThatPlainTextTakes) {
  // Dark plum ink, as the app's labels: emoji stay bright, letters take it.
  const Inked emoji = ink("😀🐱🎨", 0x5b, 0x3a, 0x8e, 255);
  EXPECT_GT(emoji.drawn, 1000);
  EXPECT_GT(emoji.colouredShare, 0.3);
  // Black ink would flatten a glyph drawn with the tint to black.
  EXPECT_GT(ink("😀🐱🎨", 0, 0, 0, 255).colouredShare, 0.3);
  const Inked letters = ink("Quilmera", 0, 0, 0, 255);
  EXPECT_GT(letters.drawn, 100);
  EXPECT_EQ(letters.colouredShare, 0);
  // A faded label fades its emoji too.
  EXPECT_EQ(ink("😀 and text", 255, 255, 255, 0).drawn, 0);
}

TEST(ScriptText, TableOfScriptsIsDrawn) {
  std::unique_ptr<Engine> engine = Engine::headless(1080, 1920);
  Bitmap white(4, 4);
  std::fill(white.rgba.begin(), white.rgba.end(), 255);
  SceneObject& back = engine->scenes().createRoot("Back");
  back.setSize({1080, 1920});
  back.add<Image>().setSprite(Sprite::fromBitmap("white", white));
  const float rowHeight = 150;
  for (std::size_t i = 0; i < std::size(kSamples); ++i) {
    const float y = 1920 / 2.0f - 120 - rowHeight * static_cast<float>(i);
    auto label = [&](const char* name, const std::string& text, float x, float w, float size, Colour c) {
      SceneObject& o = engine->scenes().createRoot(name);
      o.setSize({w, rowHeight - 20});
      o.setLocalPosition({x, y, 0});
      Label& l = o.add<Label>();
      TextStyle st = l.style();
      st.size = size;
      st.colour = c;
      st.hAlign = HAlign::Left;
      l.setStyle(st);
      l.setText(text);
    };
    label("Script", kSamples[i].script, -300, 400, 36, {0.36f, 0.23f, 0.56f, 1});
    label("Sample", kSamples[i].text, 220, 600, 64, {0.1f, 0.1f, 0.1f, 1});
  }
  const Bitmap shot = engine->readScreen();
  ASSERT_EQ(shot.width, 1080);
  ASSERT_TRUE(savePng(shot, "script-table.png").ok());
}

}  // namespace
}  // namespace quilmera::platform
