// Text rendering through Pango on cairo, fonts found through fontconfig.
#include "platform/engine/render/text_raster.h"

#include <SDL2/SDL.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "platform/engine/render/pixel_kernels.h"
#include "platform/engine/render/shown_text.h"
#include "platform/engine/render/text_surface_box.h"

namespace quilmera::platform {
// Lays text out with Pango and turns the layouts into SDL surfaces, caret places and sizes. Each
// call makes a layout from the one context held here and releases it before returning; only line
// heights are remembered. render, renderInk and caret go through the same steps (clamp the limits,
// lay out, limit the height, find the surface box), so a caret asked for with the arguments of a
// drawing falls on that drawing's pixels. renderInk hands plain text to render and draws text with
// colour glyphs itself. Nothing here locks the context or the cache, so calls on one raster must
// not overlap.
struct TextRaster::Impl {
  PangoFontMap* map = pango_cairo_font_map_new();
  PangoContext* context = pango_font_map_create_context(map);
  // Filled by lineHeight, keyed by the size as asked and whether it is bold.
  std::map<std::pair<int, bool>, int> lineHeights;

  Impl() {
    // Grey antialiasing and no hinting: the same pixels at every size and on
    // every screen, since the text is tinted afterwards.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    // The context takes a copy, so the options can be destroyed right after.
    pango_cairo_context_set_font_options(context, o);
    cairo_font_options_destroy(o);
  }
  ~Impl() {
    g_object_unref(context);
    g_object_unref(map);
  }

  // A layout of the text at that size and weight; the caller unrefs it.
  PangoLayout* layout(const std::string& text, int pixelSize, bool bold, HAlign align, int wrapWidth) {
    PangoLayout* l = pango_layout_new(context);
    PangoFontDescription* d = pango_font_description_from_string(kTextFamilies);
    pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    // An absolute size is in pixels, not points, counted in 1/PANGO_SCALE: 24 px is 24 × 1024 =
    // 24576. The clamp turns a size of 0 or less into 1.
    pango_font_description_set_absolute_size(d, std::clamp(pixelSize, 1, 1000) * PANGO_SCALE);
    pango_layout_set_font_description(l, d);
    pango_font_description_free(d);
    pango_layout_set_alignment(l, align == HAlign::Left    ? PANGO_ALIGN_LEFT
                                  : align == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                           : PANGO_ALIGN_CENTER);
    if (wrapWidth > 0) {
      pango_layout_set_width(l, wrapWidth * PANGO_SCALE);
      // Breaks between words, and inside a word only when it is too long for a line;
      // breaksInsideWords looks for that second case.
      pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(l, text.data(), static_cast<int>(text.size()));
    return l;
  }
};

TextRaster::TextRaster() : impl_(std::make_unique<Impl>()) {}
TextRaster::~TextRaster() = default;

namespace {

// Wrapped text that runs past maxHeight ends in an ellipsis.
void limitHeight(PangoLayout* l, int wrapWidth, int maxHeight) {
  // Without a width Pango does not ellipsize, so unwrapped text is held to maxHeight by its
  // surface box alone.
  if (wrapWidth <= 0) return;
  pango_layout_set_height(l, maxHeight * PANGO_SCALE);
  pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
}

// Passes on both the logical and the ink extents, as edges rather than sizes, because glyphs can
// reach outside their logical box: ink at x -2 and 50 wide becomes -2 to 48.
SurfaceBox surfaceBox(PangoLayout* l, int pixelSize, HAlign align, int maxWidth, int maxHeight) {
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(l, &ink, &logical);
  return textSurfaceBox({logical.x, logical.y, logical.x + logical.width, logical.y + logical.height},
                        {ink.x, ink.y, ink.x + ink.width, ink.y + ink.height}, pixelSize, align, maxWidth, maxHeight);
}

}  // namespace

namespace {

// Whether any run of the layout is set in a face with colour glyphs (bitmap,
// layered or SVG emoji): those are drawn in their own colours.
bool hasColourGlyphs(PangoLayout* l) {
  bool colour = false;
  PangoLayoutIter* it = pango_layout_get_iter(l);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    // A null run marks the end of a line. In a do-while, continue goes to the condition, so the
    // iterator still moves on to the next run.
    if (run == nullptr || run->item->analysis.font == nullptr) continue;
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(run->item->analysis.font));
    // This asks about the face, not the glyphs used, so plain characters set in an emoji face
    // count too; inkColourText tints those properly.
    colour = hb_ot_color_has_png(face) || hb_ot_color_has_layers(face) || hb_ot_color_has_svg(face);
  } while (!colour && pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  return colour;
}

// The layout drawn onto a new w × h surface of that format from (x0, y0), in
// opaque `grey` (0 black, 1 white); null when cairo cannot make it.
cairo_surface_t* draw(PangoLayout* l, cairo_format_t format, int x0, int y0, int w, int h, double grey) {
  cairo_surface_t* cs = cairo_image_surface_create(format, w, h);
  // cairo reports failure through the status of a non-null surface, which has to be destroyed as
  // well.
  if (cairo_surface_status(cs) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(cs);
    return nullptr;
  }
  cairo_t* cr = cairo_create(cs);
  cairo_set_source_rgb(cr, grey, grey, grey);
  // Shifts the layout so that its point (x0, y0) lands on pixel (0, 0); with x0 = -2 the text
  // moves 2 pixels right.
  cairo_move_to(cr, -x0, -y0);
  pango_cairo_show_layout(cr, l);
  cairo_destroy(cr);
  // Pending drawing must reach memory before callers read the pixels directly.
  cairo_surface_flush(cs);
  return cs;
}

const Uint32* pixelRow(cairo_surface_t* cs, int y) {
  // The stride is in bytes, so it is applied before the cast. The row is valid only while the
  // surface lives.
  return reinterpret_cast<const Uint32*>(cairo_image_surface_get_data(cs) + y * cairo_image_surface_get_stride(cs));
}

// Drawn once in white and once in black, a plain glyph's pixels differ by
// its coverage and a colour glyph's are the same: the tint goes to the
// coverage, the black drawing holds the colour glyphs.
void inkColourText(cairo_surface_t* white, cairo_surface_t* black, const std::uint8_t tint[4], SDL_Surface* out) {
  const std::uint32_t ta = tint[3];
  for (int y = 0; y < out->h; ++y) {
    const Uint32* w = pixelRow(white, y);
    const Uint32* b = pixelRow(black, y);
    auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < out->w; ++x) {
      // Red alone is enough, since a plain glyph is grey in both drawings: at half coverage white
      // has 128 and black 0, so cover is 128. The min keeps the unsigned difference from wrapping
      // below zero.
      const std::uint32_t cover = ((w[x] >> 16) & 0xFF) - std::min((w[x] >> 16) & 0xFF, (b[x] >> 16) & 0xFF);
      // With cover 128 and a tint channel of 200, v is (25600 + 127) / 255 = 100; a tint alpha of
      // 128 then makes it 50. A colour glyph has cover 0, so only the tint's alpha changes it.
      auto channel = [&](int shift, std::uint8_t t) {
        const std::uint32_t v = std::min<std::uint32_t>(255, (cover * t + 127) / 255 + ((b[x] >> shift) & 0xFF));
        return (v * ta + 127) / 255;
      };
      const std::uint32_t a = ((b[x] >> 24) * ta + 127) / 255;
      // The result is premultiplied, so no channel may exceed the alpha, whatever the rounding
      // did.
      row[x] = (a << 24) | (std::min(a, channel(16, tint[0])) << 16) | (std::min(a, channel(8, tint[1])) << 8) |
               std::min(a, channel(0, tint[2]));
    }
  }
}

}  // namespace

SDL_Surface* TextRaster::render(const std::string& text, int pixelSize, bool bold, HAlign align, int wrapWidth,
                                int maxWidth, int maxHeight) {
  if (text.empty()) return nullptr;
  maxWidth = std::clamp(maxWidth, 1, kMaxTextSurfaceSide);
  maxHeight = std::clamp(maxHeight, 1, kMaxTextSurfaceSide);
  PangoLayout* l = impl_->layout(text, pixelSize, bold, align, wrapWidth);
  // Must come before the box is measured, so that the extents are those of the shortened text with
  // its ellipsis.
  limitHeight(l, wrapWidth, maxHeight);
  const auto [x0, y0, w, h] = surfaceBox(l, pixelSize, align, maxWidth, maxHeight);
  // A8 keeps coverage only, so colour glyphs come out as plain shapes here; renderInk is the one
  // that keeps their colours.
  cairo_surface_t* cs = draw(l, CAIRO_FORMAT_A8, x0, y0, w, h, 1);
  g_object_unref(l);
  if (cs == nullptr) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    const unsigned char* src = cairo_image_surface_get_data(cs);
    const int stride = cairo_image_surface_get_stride(cs);
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(out->pixels) + y * out->pitch);
      // Coverage becomes the alpha of a pure white pixel, not premultiplied: coverage 128 gives
      // 0x80FFFFFF.
      for (int x = 0; x < w; ++x) row[x] = (Uint32(src[y * stride + x]) << 24) | 0x00FFFFFFu;
    }
  }
  // src points into this surface, so it goes only after the copy.
  cairo_surface_destroy(cs);
  return out;
}

SDL_Surface* TextRaster::renderInk(const std::string& text, const std::uint8_t tint[4], int pixelSize, bool bold,
                                   HAlign align, int wrapWidth, int maxWidth, int maxHeight) {
  if (text.empty()) return nullptr;
  maxWidth = std::clamp(maxWidth, 1, kMaxTextSurfaceSide);
  maxHeight = std::clamp(maxHeight, 1, kMaxTextSurfaceSide);
  PangoLayout* l = impl_->layout(text, pixelSize, bold, align, wrapWidth);
  limitHeight(l, wrapWidth, maxHeight);
  // Which faces are used is known only after layout, so plain text is laid out a second time
  // inside render.
  if (!hasColourGlyphs(l)) {
    g_object_unref(l);
    return tintedText(render(text, pixelSize, bold, align, wrapWidth, maxWidth, maxHeight), tint);
  }
  const auto [x0, y0, w, h] = surfaceBox(l, pixelSize, align, maxWidth, maxHeight);
  cairo_surface_t* white = draw(l, CAIRO_FORMAT_ARGB32, x0, y0, w, h, 1);
  // Both drawings share one box, so their pixels line up. If either fails, out stays null and
  // whatever was made is still destroyed.
  cairo_surface_t* black = white ? draw(l, CAIRO_FORMAT_ARGB32, x0, y0, w, h, 0) : nullptr;
  g_object_unref(l);
  SDL_Surface* out = black ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (out) inkColourText(white, black, tint, out);
  if (white) cairo_surface_destroy(white);
  if (black) cairo_surface_destroy(black);
  return out;
}

TextRaster::CaretPlace TextRaster::caret(const std::string& text, std::size_t index, int pixelSize, bool bold,
                                         HAlign align, int wrapWidth, int maxWidth, int maxHeight) {
  maxWidth = std::clamp(maxWidth, 1, kMaxTextSurfaceSide);
  maxHeight = std::clamp(maxHeight, 1, kMaxTextSurfaceSide);
  PangoLayout* l = impl_->layout(text, pixelSize, bold, align, wrapWidth);
  limitHeight(l, wrapWidth, maxHeight);
  const SurfaceBox box = surfaceBox(l, pixelSize, align, maxWidth, maxHeight);
  PangoRectangle strong;
  // index counts bytes, not characters; one past the end gives the place after the last character.
  // Empty text is allowed, unlike in render.
  pango_layout_get_cursor_pos(l, static_cast<int>(std::min(index, text.size())), &strong, nullptr);
  g_object_unref(l);
  const int top = PANGO_PIXELS(strong.y) - box.y0;
  // Layout units become pixels and lose the box's origin: a y of 20480 is 20, and with y0 = -1 the
  // top is 21. The caret is at least one pixel high.
  return {PANGO_PIXELS(strong.x) - box.x0, top, top + std::max(1, PANGO_PIXELS(strong.height))};
}

bool TextRaster::breaksInsideWords(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
  if (text.empty() || wrapWidth <= 0) return false;
  PangoLayout* l = impl_->layout(text, pixelSize, bold, HAlign::Left, wrapWidth);
  int count = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(l, &count);
  bool inside = false;
  for (GSList* it = pango_layout_get_lines_readonly(l); it != nullptr && !inside; it = it->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(it->data);
    if (line->start_index == 0) continue;
    // Pango gives line starts in bytes but keeps its attributes per character, hence the
    // conversion.
    const glong at = g_utf8_pointer_to_offset(text.data(), text.data() + line->start_index);
    // A line starting where no break is allowed was split inside a word: "Settings" broken after
    // "Sett" starts its second line at 4, which is no break point.
    inside = at < count && !attrs[at].is_line_break;
  }
  g_object_unref(l);
  return inside;
}

int TextRaster::measure(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return 0;
  // Only the first line counts, and at most 4096 characters of it, so a huge text is not laid out
  // whole.
  const std::string part = shownText(text, {.lines = 1, .perLine = 4096, .wrapped = false});
  PangoLayout* l = impl_->layout(part, pixelSize, bold, HAlign::Left, 0);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(l, &w, &h);
  g_object_unref(l);
  return w;
}

int TextRaster::lineHeight(int pixelSize, bool bold) {
  auto [it, fresh] = impl_->lineHeights.try_emplace({pixelSize, bold}, 0);
  // Measured the first time a size and weight are asked for; the height is written straight into
  // the new entry.
  if (fresh) {
    PangoLayout* l = impl_->layout("Ag", pixelSize, bold, HAlign::Left, 0);
    int w = 0;
    pango_layout_get_pixel_size(l, &w, &it->second);
    g_object_unref(l);
  }
  return it->second;
}

}  // namespace quilmera::platform
