// Text rendering for the browser, where there is no fontconfig or Pango:
// the same contract as the desktop's TextRaster, on FreeType (glyphs),
// HarfBuzz (shaping) and FriBidi (direction). The fonts are the packaged
// files of assets/fonts, tried in the order of kTextFamilies per character.
//
//   Fonts        the fallback chain, one FreeType face per file
//   Paragraph    one line of the text between newlines: clusters, levels
//   Layout       the paragraphs broken into lines within the wrap width
//   TextRaster   render / caret / measure / lineHeight over a Layout
#include <SDL2/SDL.h>
#include <fribidi.h>
#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/render/pixel_kernels.h"
#include "platform/engine/render/shown_text.h"
#include "platform/engine/render/text_raster.h"
#include "platform/engine/render/text_surface_box.h"
#include "platform/system/asset_folder.h"

namespace quilmera::platform {
namespace {

// The packaged faces, in the order of kTextFamilies; a family without a
// bold file is emboldened.
struct FontFile {
  const char* regular;
  const char* bold;
};
constexpr FontFile kFontFiles[] = {
    {"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"},
    {"Mplus1-Medium.otf", "Mplus1-Bold.otf"},
    {"NanumSquareRoundR.ttf", "NanumSquareRoundB.ttf"},
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"Lohit-Devanagari.ttf", nullptr},
    {"Loma.otf", "Loma-Bold.otf"},
};

// UTF-8 decoding with byte offsets (the text is valid UTF-8 by contract).
std::vector<std::pair<char32_t, std::size_t>> decode(std::string_view s) {
  std::vector<std::pair<char32_t, std::size_t>> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.emplace_back(c, i);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

bool isWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

class Fonts {
 public:
  Fonts() {
    FT_Init_FreeType(&library_);
    const auto folder = findAssetFolder();
    if (!folder) return;
    for (const FontFile& f : kFontFiles) {
      Face face;
      face.regular = open(*folder / "fonts" / f.regular);
      face.bold = f.bold ? open(*folder / "fonts" / f.bold) : nullptr;
      if (face.regular || face.bold) faces_.push_back(face);
    }
  }
  ~Fonts() {
    for (auto& [key, font] : hbFonts_) hb_font_destroy(font);
    for (Face& f : faces_) {
      if (f.regular) FT_Done_Face(f.regular);
      if (f.bold) FT_Done_Face(f.bold);
    }
    FT_Done_FreeType(library_);
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  std::size_t count() const { return faces_.size(); }

  // The face of chain entry `i` at that size and weight; `emboldened` says
  // whether its glyphs must be made bold by hand.
  FT_Face face(std::size_t i, int pixelSize, bool bold, bool* emboldened = nullptr) {
    Face& f = faces_[i];
    FT_Face ft = bold && f.bold ? f.bold : f.regular ? f.regular : f.bold;
    if (emboldened) *emboldened = bold && ft != f.bold;
    FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize));
    return ft;
  }

  hb_font_t* shaper(FT_Face ft) {
    hb_font_t*& font = hbFonts_[ft];
    if (!font) font = hb_ft_font_create_referenced(ft);
    hb_ft_font_changed(font);
    return font;
  }

  // The first entry of the chain that has a glyph for c (the first when none has).
  std::size_t entryFor(char32_t c, bool bold) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
      Face& f = faces_[i];
      FT_Face ft = bold && f.bold ? f.bold : f.regular ? f.regular : f.bold;
      if (FT_Get_Char_Index(ft, c) != 0) return i;
    }
    return 0;
  }

 private:
  struct Face {
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
  };
  FT_Face open(const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) return nullptr;
    return face;
  }
  FT_Library library_ = nullptr;
  std::vector<Face> faces_;
  std::map<FT_Face, hb_font_t*> hbFonts_;
};

// One glyph placed on its line, in 26.6 pixels from the line's left end.
struct PlacedGlyph {
  FT_Face face;
  bool emboldened;
  unsigned glyph;
  long x, y;
};

// A run of one font and one direction, in logical order.
struct Run {
  std::size_t begin, end;  // byte range
  std::size_t font;
  int level;
};

struct Line {
  std::size_t begin = 0, end = 0;  // byte range of the text
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::pair<std::size_t, long>> clusterX;  // byte offset -> caret x (26.6)
  long width = 0;                                      // 26.6
  bool rtl = false;
};

struct Metrics {
  long ascent = 0, descent = 0;  // 26.6, descent positive
};

}  // namespace

struct TextRaster::Impl {
  Fonts fonts;
  std::mutex mutex;  // FreeType faces carry their size: one user at a time
  std::map<std::pair<int, bool>, int> lineHeights;

  Metrics metrics(int pixelSize, bool bold) {
    Metrics m;
    if (fonts.count() == 0) return m;
    FT_Face f = fonts.face(0, pixelSize, bold);
    m.ascent = FT_MulFix(f->ascender, f->size->metrics.y_scale);
    m.descent = -FT_MulFix(f->descender, f->size->metrics.y_scale);
    return m;
  }

  // The runs of [begin, end) of text: a new run where the font or the bidi
  // level changes. Levels come from FriBidi over the whole paragraph.
  std::vector<Run> runs(const std::string& text, std::size_t begin, std::size_t end, bool bold, bool* rtl) {
    const auto chars = decode(std::string_view(text).substr(begin, end - begin));
    std::vector<FriBidiChar> u(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) u[i] = chars[i].first;
    std::vector<FriBidiCharType> types(u.size());
    std::vector<FriBidiBracketType> brackets(u.size());
    std::vector<FriBidiLevel> levels(u.size());
    FriBidiParType dir = FRIBIDI_PAR_ON;
    if (!u.empty()) {
      fribidi_get_bidi_types(u.data(), static_cast<FriBidiStrIndex>(u.size()), types.data());
      fribidi_get_bracket_types(u.data(), static_cast<FriBidiStrIndex>(u.size()), types.data(), brackets.data());
      (void)fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(u.size()),
                                                &dir, levels.data());
    }
    *rtl = FRIBIDI_IS_RTL(dir);
    std::vector<Run> out;
    std::size_t lastFont = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const char32_t c = chars[i].first;
      // Marks and joiners stay with the character before them.
      const bool joins = i > 0 && (hb_unicode_general_category(hb_unicode_funcs_get_default(), c) ==
                                       HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                                   c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F));
      const std::size_t font = joins ? lastFont : fonts.entryFor(c, bold);
      lastFont = font;
      const std::size_t at = begin + chars[i].second;
      const int level = levels[i];
      if (out.empty() || out.back().font != font || out.back().level != level) out.push_back({at, at, font, level});
      out.back().end = begin + (i + 1 < chars.size() ? chars[i + 1].second : end - begin);
    }
    return out;
  }

  // Shapes [begin, end) into a line: glyphs in visual order, caret places.
  Line shape(const std::string& text, std::size_t begin, std::size_t end, int pixelSize, bool bold) {
    Line line;
    line.begin = begin;
    line.end = end;
    std::vector<Run> logical = runs(text, begin, end, bold, &line.rtl);
    // Visual order (rule L2): reverse every sequence at or above each odd level.
    std::vector<Run> visual = logical;
    int highest = 0, lowestOdd = 255;
    for (const Run& r : visual) {
      highest = std::max(highest, r.level);
      if (r.level % 2) lowestOdd = std::min(lowestOdd, r.level);
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
      for (std::size_t i = 0; i < visual.size();) {
        if (visual[i].level < level) {
          ++i;
          continue;
        }
        std::size_t j = i;
        while (j < visual.size() && visual[j].level >= level) ++j;
        std::reverse(visual.begin() + static_cast<long>(i), visual.begin() + static_cast<long>(j));
        i = j;
      }
    }
    long pen = 0;
    for (const Run& r : visual) {
      bool emboldened = false;
      FT_Face face = fonts.face(r.font, pixelSize, bold, &emboldened);
      hb_font_t* font = fonts.shaper(face);
      hb_buffer_t* buffer = hb_buffer_create();
      hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(r.begin),
                         static_cast<int>(r.end - r.begin));
      hb_buffer_guess_segment_properties(buffer);
      hb_buffer_set_direction(buffer, r.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
      hb_shape(font, buffer, nullptr, 0);
      unsigned n = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
      const long strength = emboldened ? pixelSize * 2 : 0;  // 26.6: 1/32 of the size
      for (unsigned g = 0; g < n; ++g) {
        line.glyphs.push_back({face, emboldened, info[g].codepoint, pen + pos[g].x_offset, -pos[g].y_offset});
        line.clusterX.emplace_back(info[g].cluster, r.level % 2 ? pen + pos[g].x_advance + strength : pen);
        pen += pos[g].x_advance + strength;
      }
      hb_buffer_destroy(buffer);
    }
    line.width = pen;
    return line;
  }

  // Where lines may break: before a character after a space, or beside a
  // wide (CJK) character. Byte offsets within [begin, end).
  static std::vector<std::size_t> breaks(const std::string& text, std::size_t begin, std::size_t end) {
    const auto chars = decode(std::string_view(text).substr(begin, end - begin));
    std::vector<std::size_t> out;
    for (std::size_t i = 1; i < chars.size(); ++i) {
      const char32_t prev = chars[i - 1].first, c = chars[i].first;
      if ((prev == U' ' && c != U' ') || ((isWide(prev) || isWide(c)) && c != U' '))
        out.push_back(begin + chars[i].second);
    }
    return out;
  }

  // Breaks a paragraph into lines no wider than wrap (26.6): at the last
  // break that fits, else (a word longer than the line) between characters.
  void wrap(const std::string& text, std::size_t begin, std::size_t end, int pixelSize, bool bold, long wrap,
            std::vector<Line>& out) {
    while (true) {
      Line whole = shape(text, begin, end, pixelSize, bold);
      if (wrap <= 0 || whole.width <= wrap || begin == end) {
        out.push_back(std::move(whole));
        return;
      }
      std::size_t cut = 0;
      for (std::size_t at : breaks(text, begin, end)) {
        // Trailing spaces hang past the edge, as a wrapped line's do.
        std::size_t trimmed = at;
        while (trimmed > begin && text[trimmed - 1] == ' ') --trimmed;
        if (shape(text, begin, trimmed, pixelSize, bold).width <= wrap) cut = at;
        else break;
      }
      if (cut == 0) {
        // No word break fits: as many characters as fit, at least one.
        const auto chars = decode(std::string_view(text).substr(begin, end - begin));
        cut = begin + (chars.size() > 1 ? chars[1].second : end - begin);
        for (std::size_t i = 2; i < chars.size(); ++i) {
          if (shape(text, begin, begin + chars[i].second, pixelSize, bold).width > wrap) break;
          cut = begin + chars[i].second;
        }
      }
      std::size_t trimmed = cut;
      while (trimmed > begin && text[trimmed - 1] == ' ') --trimmed;
      out.push_back(shape(text, begin, trimmed, pixelSize, bold));
      out.back().end = cut;
      begin = cut;
    }
  }

  struct Layout {
    std::vector<Line> lines;
    long width = 0;  // 26.6: the wrap width, or the widest line
    Metrics metrics;
    long lineStep = 0;
    std::string ellipsized;  // the text the lines refer to
  };

  Layout layout(const std::string& text, int pixelSize, bool bold, int wrapWidth, int maxHeight) {
    Layout l;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    l.metrics = metrics(pixelSize, bold);
    l.lineStep = l.metrics.ascent + l.metrics.descent;
    l.ellipsized = text;
    if (fonts.count() == 0) return l;
    const long wrap = wrapWidth > 0 ? long(wrapWidth) * 64 : 0;
    std::size_t begin = 0;
    while (true) {
      const std::size_t nl = text.find('\n', begin);
      const std::size_t end = nl == std::string::npos ? text.size() : nl;
      wrap ? this->wrap(text, begin, end, pixelSize, bold, wrap, l.lines)
           : l.lines.push_back(shape(text, begin, end, pixelSize, bold));
      if (nl == std::string::npos) break;
      begin = nl + 1;
    }
    // Wrapped text past maxHeight: the last line that fits ends in an ellipsis.
    const long fit = std::max<long>(1, (long(maxHeight) * 64) / std::max<long>(1, l.lineStep));
    if (wrap && static_cast<long>(l.lines.size()) > fit) {
      l.lines.resize(static_cast<std::size_t>(fit));
      Line& last = l.lines.back();
      std::string shortened = text.substr(last.begin, last.end - last.begin);
      const auto chars = decode(shortened);
      std::string withDots;
      for (std::size_t keep = chars.size();; --keep) {
        withDots = shortened.substr(0, keep < chars.size() ? chars[keep].second : shortened.size());
        while (!withDots.empty() && withDots.back() == ' ') withDots.pop_back();
        withDots += "\u2026";
        if (keep == 0 || shape(withDots, 0, withDots.size(), pixelSize, bold).width <= wrap) break;
      }
      l.ellipsized = text.substr(0, last.begin) + withDots;
      last = shape(l.ellipsized, last.begin, l.ellipsized.size(), pixelSize, bold);
    }
    for (const Line& line : l.lines) l.width = std::max(l.width, line.width);
    if (wrap) l.width = wrap;
    return l;
  }

  // Left end of a line in the layout box, by alignment and direction.
  static long lineX(const Layout& l, const Line& line, HAlign align) {
    HAlign a = align;
    if (line.rtl && a != HAlign::Centre) a = a == HAlign::Left ? HAlign::Right : HAlign::Left;
    const long room = l.width - line.width;
    return a == HAlign::Left ? 0 : a == HAlign::Right ? room : room / 2;
  }
};

TextRaster::TextRaster() : impl_(std::make_unique<Impl>()) {}
TextRaster::~TextRaster() = default;

namespace {

// Loads a placed glyph's outline at its place (26.6, y down); false when
// the font has none for it.
bool loadOutline(const PlacedGlyph& g, long left, long baseline) {
  if (FT_Load_Glyph(g.face, g.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_GlyphSlot slot = g.face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (g.emboldened) FT_Outline_Embolden(&slot->outline, g.face->size->metrics.x_ppem * 2);
  FT_Outline_Translate(&slot->outline, left + g.x, -(baseline + g.y));
  return true;
}

// The layout's box on the surface, as the desktop makes it.
template <class Layout, class LineX>
SurfaceBox surfaceBox(const Layout& l, int pixelSize, HAlign align, int maxWidth, int maxHeight, LineX lineX) {
  const int logicalW = static_cast<int>((l.width + 63) / 64);
  const int logicalH = static_cast<int>((l.lineStep * static_cast<long>(l.lines.size()) + 63) / 64);
  long inkX0 = 0, inkY0 = 0, inkX1 = long(logicalW) * 64, inkY1 = long(logicalH) * 64;
  for (std::size_t li = 0; li < l.lines.size(); ++li) {
    const auto& line = l.lines[li];
    const long left = lineX(l, line, align), baseline = l.lineStep * static_cast<long>(li) + l.metrics.ascent;
    for (const PlacedGlyph& g : line.glyphs) {
      if (!loadOutline(g, left, baseline)) continue;
      FT_BBox box;
      FT_Outline_Get_CBox(&g.face->glyph->outline, &box);
      inkX0 = std::min(inkX0, box.xMin);
      inkX1 = std::max(inkX1, box.xMax);
      inkY0 = std::min(inkY0, -box.yMax);
      inkY1 = std::max(inkY1, -box.yMin);
    }
  }
  const PixelBox ink{static_cast<int>(std::floor(inkX0 / 64.0)), static_cast<int>(std::floor(inkY0 / 64.0)),
                     static_cast<int>(std::ceil(inkX1 / 64.0)), static_cast<int>(std::ceil(inkY1 / 64.0))};
  return textSurfaceBox({0, 0, logicalW, logicalH}, ink, pixelSize, align, maxWidth, maxHeight);
}

}  // namespace

SDL_Surface* TextRaster::render(const std::string& text, int pixelSize, bool bold, HAlign align, int wrapWidth,
                                int maxWidth, int maxHeight) {
  if (text.empty()) return nullptr;
  maxWidth = std::clamp(maxWidth, 1, kMaxTextSurfaceSide);
  maxHeight = std::clamp(maxHeight, 1, kMaxTextSurfaceSide);
  std::lock_guard lock(impl_->mutex);
  const Impl::Layout l = impl_->layout(text, pixelSize, bold, wrapWidth, maxHeight);
  const auto [x0, y0, w, h] = surfaceBox(l, pixelSize, align, maxWidth, maxHeight, Impl::lineX);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0x00FFFFFFu);
  for (std::size_t li = 0; li < l.lines.size(); ++li) {
    const Line& line = l.lines[li];
    const long left = Impl::lineX(l, line, align);
    const long baseline = l.lineStep * static_cast<long>(li) + l.metrics.ascent;
    for (const PlacedGlyph& g : line.glyphs) {
      if (!loadOutline(g, left - long(x0) * 64, baseline - long(y0) * 64)) continue;
      FT_GlyphSlot slot = g.face->glyph;
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
      const FT_Bitmap& bm = slot->bitmap;
      for (unsigned r = 0; r < bm.rows; ++r) {
        const int y = -slot->bitmap_top + static_cast<int>(r);
        if (y < 0 || y >= h) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(out->pixels) + y * out->pitch);
        for (unsigned c = 0; c < bm.width; ++c) {
          const int x = slot->bitmap_left + static_cast<int>(c);
          if (x < 0 || x >= w) continue;
          const unsigned a = bm.buffer[r * static_cast<unsigned>(bm.pitch) + c];
          const unsigned had = row[x] >> 24;
          row[x] = (std::min(255u, had + a - had * a / 255) << 24) | 0x00FFFFFFu;
        }
      }
    }
  }
  return out;
}

// The packaged fonts have no colour glyphs: every glyph takes the tint.
SDL_Surface* TextRaster::renderInk(const std::string& text, const std::uint8_t tint[4], int pixelSize, bool bold,
                                   HAlign align, int wrapWidth, int maxWidth, int maxHeight) {
  return tintedText(render(text, pixelSize, bold, align, wrapWidth, maxWidth, maxHeight), tint);
}

TextRaster::CaretPlace TextRaster::caret(const std::string& text, std::size_t index, int pixelSize, bool bold,
                                         HAlign align, int wrapWidth, int maxWidth, int maxHeight) {
  maxWidth = std::clamp(maxWidth, 1, kMaxTextSurfaceSide);
  maxHeight = std::clamp(maxHeight, 1, kMaxTextSurfaceSide);
  std::lock_guard lock(impl_->mutex);
  const Impl::Layout l = impl_->layout(text, pixelSize, bold, wrapWidth, maxHeight);
  const SurfaceBox box = surfaceBox(l, pixelSize, align, maxWidth, maxHeight, Impl::lineX);
  index = std::min(index, text.size());
  std::size_t li = 0;
  while (li + 1 < l.lines.size() && index >= l.lines[li + 1].begin) ++li;
  if (l.lines.empty()) return {-box.x0, -box.y0, -box.y0 + std::max(1, static_cast<int>(l.lineStep / 64))};
  const Line& line = l.lines[li];
  long x = line.rtl ? line.width : 0;
  if (index >= line.end) x = line.rtl ? 0 : line.width;
  for (const auto& [cluster, cx] : line.clusterX)
    if (cluster == index) {
      x = cx;
      break;
    }
  const int top = static_cast<int>(l.lineStep * static_cast<long>(li) / 64) - box.y0;
  const int px = static_cast<int>((Impl::lineX(l, line, align) + x) / 64) - box.x0;
  return {px, top, top + std::max(1, static_cast<int>(l.lineStep / 64))};
}

bool TextRaster::breaksInsideWords(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
  if (text.empty() || wrapWidth <= 0) return false;
  std::lock_guard lock(impl_->mutex);
  const Impl::Layout l = impl_->layout(text, pixelSize, bold, wrapWidth, kMaxTextSurfaceSide);
  const std::string& s = l.ellipsized;
  for (const Line& line : l.lines) {
    if (line.begin == 0 || line.begin >= s.size() || s[line.begin - 1] == '\n') continue;
    const std::size_t nl = s.rfind('\n', line.begin - 1), next = s.find('\n', line.begin);
    const auto at = Impl::breaks(s, nl == std::string::npos ? 0 : nl + 1, next == std::string::npos ? s.size() : next);
    if (std::find(at.begin(), at.end(), line.begin) == at.end()) return true;
  }
  return false;
}

int TextRaster::measure(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return 0;
  const std::string part = shownText(text, {.lines = 1, .perLine = 4096, .wrapped = false});
  std::lock_guard lock(impl_->mutex);
  const Impl::Layout l = impl_->layout(part, pixelSize, bold, 0, kMaxTextSurfaceSide);
  return static_cast<int>((l.width + 63) / 64);
}

int TextRaster::lineHeight(int pixelSize, bool bold) {
  std::lock_guard lock(impl_->mutex);
  auto [it, fresh] = impl_->lineHeights.try_emplace({pixelSize, bold}, 0);
  if (fresh) {
    const Metrics m = impl_->metrics(std::clamp(pixelSize, 1, 1000), bold);
    it->second = static_cast<int>((m.ascent + m.descent + 63) / 64);
  }
  return it->second;
}

}  // namespace quilmera::platform
