// Laying out the reference sheet: the figures drawn from the vector art,
// the texts through sheet_text.h.
#include "media/reference_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "art/figure.h"
#include "catalogue/category_names.h"
#include "media/cairo_picture.h"
#include "media/figure_drawing.h"
#include "media/sheet_text.h"
#include "platform/system/translations.h"

namespace quilmera::media {

namespace {

// Cairo takes channels from 0 to 1, hence the divisions by 255.
constexpr double kInk[3] = {0x5b / 255.0, 0x3a / 255.0, 0x8e / 255.0};
constexpr double kSoftInk[3] = {0x8a / 255.0, 0x6f / 255.0, 0xb0 / 255.0};
constexpr double kCard[3] = {0xf7 / 255.0, 0xf2 / 255.0, 0xfc / 255.0};

// Clamped first, since a value above 1 would wrap round in 8 bits. 0.5 becomes 127.5 and rounds to
// 128.
std::uint8_t to8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void roundedBox(cairo_t* cr, const SheetBox& b, double r) {
  // Starts a fresh subpath, so that no line is drawn from an earlier point to the first arc. Cairo
  // joins the four corner arcs with the straight sides itself; r must not exceed half the shorter
  // side.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
  cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void card(cairo_t* cr, const SheetBox& b) {
  roundedBox(cr, b, 36);
  cairo_set_source_rgb(cr, kCard[0], kCard[1], kCard[2]);
  cairo_fill(cr);
}

void picture(cairo_t* cr, const platform::Bitmap& b, double x, double y) {
  const CairoSurface s = surfaceOf(b);
  cairo_set_source_surface(cr, s.get(), x, y);
  cairo_paint(cr);
}

// The face's middle in reference pixels: the head's landmarks on the body's canvas.
platform::Vec2 faceMiddle(const std::vector<FigureLayer>& layers) {
  // The first body layer decides, and its own transform carries the canvas point into reference
  // pixels.
  for (const FigureLayer& l : layers)
    if (l.category == "cuerpo")
      return l.canvasToReference.apply(
          {static_cast<float>(art::figure::kMidX), static_cast<float>(art::figure::kHeadCY + 20)});
  // No body worn: the top of what is drawn.
  platform::RectF all = referenceBounds(layers.front());
  // Half the width is used for y as well, which stays near the top of a tall figure: bounds 300
  // wide and 900 high at the origin give (150, 150), not (150, 450). Only the first layer is
  // measured, so the list must not be empty.
  return {all.x + all.w / 2, all.y + all.w / 2};
}

void drawFigurePart(cairo_t* cr, const std::vector<FigureLayer>& layers) {
  // Inverted extremes, so that the first layer's bounds replace all four.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const FigureLayer& l : layers) {
    const platform::RectF r = referenceBounds(l);
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
  }
  const SheetBox& b = kSheetFigure;
  const double margin = 24;
  // The tighter direction wins. The box leaves 712 by 1532 inside its margins, so a figure of 500
  // by 1500 is scaled by about 1.02, limited by its height.
  const double scale = std::min((b.w - 2 * margin) / (x1 - x0), (b.h - 2 * margin) / (y1 - y0));
  Result<DrawnFigure> figure = drawFigure(layers, scale, 0);
  // A figure that cannot be drawn leaves its card blank, and the rest of the sheet is still made.
  if (!figure) return;
  picture(cr, figure->pixels, b.x + (b.w - figure->pixels.width) / 2.0, b.y + (b.h - figure->pixels.height) / 2.0);
}

void drawFacePart(cairo_t* cr, const std::vector<FigureLayer>& layers) {
  const SheetBox& b = kSheetFace;
  const platform::Vec2 middle = faceMiddle(layers);
  // The window's corner in doubled pixels: a middle at x 500 lies at 1000, and half the 720-pixel
  // box before it gives 640.
  const int x = static_cast<int>(std::lround(middle.x * 2 - b.w / 2.0));
  const int y = static_cast<int>(std::lround(middle.y * 2 - b.h / 2.0));
  cairo_save(cr);
  roundedBox(cr, b, 36);
  // The picture is a plain rectangle, so the clip gives it the card's round corners; save and
  // restore keep the clip from cutting off the parts drawn later.
  cairo_clip(cr);
  picture(cr, drawFigureArea(layers, 2, x, y, b.w, b.h), b.x, b.y);
  cairo_restore(cr);
}

void drawBioPart(cairo_t* cr, const Personaje& p) {
  const SheetBox& b = kSheetText;
  // y is the running top of the next text. Each sheetText call returns the height to advance by,
  // so a long name pushes the fields down.
  double y = b.y + 30;
  const int inner = b.w - 60;
  y += sheetText(cr, p.Name && !p.Name->empty() ? *p.Name : platform::tr("Unnamed"), b.x + 30, y, inner, 200, 64, true,
                 kInk) +
       30;
  const auto field = [&](const char* title, const std::optional<std::string>& value, int maxHeight) {
    // With less than 60 pixels left the field is dropped, title included: the box ends at 780, so
    // no title starts below 720.
    if (y > b.y + b.h - 60) return;
    y += sheetText(cr, platform::tr(title), b.x + 30, y, inner, 60, 30, true, kSoftInk) + 4;
    // Near the bottom the space left replaces the field's own limit: a value starting at y 700
    // gets 60 pixels even if 240 were allowed.
    const int room = std::min(maxHeight, static_cast<int>(b.y + b.h - 20 - y));
    y += sheetText(cr, value && !value->empty() ? *value : "-", b.x + 30, y, inner, room, 34, false, kInk) + 22;
  };
  field(platform::translatable("Age"), p.Edad, 90);
  field(platform::translatable("Likes"), p.Gustos, 90);
  field(platform::translatable("Dislikes"), p.Disgustos, 90);
  field(platform::translatable("Summary"), p.Resumen, 240);
}

void drawSwatchesPart(cairo_t* cr, const std::vector<Swatch>& swatches) {
  const SheetBox& b = kSheetSwatches;
  sheetText(cr, platform::tr("Colours"), b.x + 30, b.y + 24, b.w - 60, 60, 40, true, kInk);
  if (swatches.empty())
    sheetText(cr, platform::tr("No part is tinted."), b.x + 30, b.y + 100, b.w - 60, 60, 32, false, kSoftInk);
  const int column = (b.w - 60) / kSwatchColumns;
  for (std::size_t i = 0; i < swatches.size(); ++i) {
    // Filled row by row. Columns are 400 pixels wide, so the fifth swatch (i = 4) sits in the
    // second column of the second row, at (1310, 1050).
    const double x = b.x + 30 + static_cast<int>(i % kSwatchColumns) * column;
    const double y = b.y + 100 + static_cast<int>(i / kSwatchColumns) * kSwatchRow;
    // Six rows fit in the box, so parts after the eighteenth get no swatch.
    if (y + kSwatchSide > b.y + b.h) break;
    const platform::Colour c = swatches[i].colour;
    cairo_rectangle(cr, x, y, kSwatchSide, kSwatchSide);
    // Rounded to 8 bits first, so the square has exactly the colour its hex code names.
    cairo_set_source_rgb(cr, to8(c.r) / 255.0, to8(c.g) / 255.0, to8(c.b) / 255.0);
    // Keeps the rectangle's path, which the outline's stroke below needs.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, kSoftInk[0], kSoftInk[1], kSoftInk[2]);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    sheetText(cr, platform::tr(catalogue::categoryName(swatches[i].category)), x + kSwatchSide + 20, y + 6,
              column - kSwatchSide - 30, 44, 30, true, kInk);
    sheetText(cr, hexCode(c), x + kSwatchSide + 20, y + 48, column - kSwatchSide - 30, 44, 30, false, kSoftInk);
  }
}

}  // namespace

// Compares red, green and blue exactly with 1 and ignores alpha. Parts sharing a tint each get an
// entry, in layer order.
std::vector<Swatch> tintedParts(const std::vector<FigureLayer>& layers) {
  std::vector<Swatch> out;
  for (const FigureLayer& l : layers)
    if (l.tint.r != 1 || l.tint.g != 1 || l.tint.b != 1) out.push_back({l.category, l.tint});
  return out;
}

std::string hexCode(platform::Colour c) {
  // Seven characters and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", to8(c.r), to8(c.g), to8(c.b));
  return text;
}

Result<platform::Bitmap> drawReferenceSheet(const std::vector<FigureLayer>& layers, const Personaje& character) {
  // The parts below count on at least one layer: faceMiddle reads the first, and drawFigurePart
  // needs real bounds to scale by.
  if (layers.empty()) return fail("the character wears nothing that can be drawn");
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, kSheetHeight);
  cairo_t* cr = cairo_create(page);
  // A new ARGB32 surface is transparent; painting all of it white first is what makes the page
  // opaque for the copy at the end.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (const SheetBox& b : {kSheetFigure, kSheetFace, kSheetText, kSheetSwatches}) card(cr, b);
  drawFigurePart(cr, layers);
  drawFacePart(cr, layers);
  drawBioPart(cr, character);
  drawSwatchesPart(cr, tintedParts(layers));
  cairo_destroy(cr);
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(page);
  platform::Bitmap out(kSheetWidth, kSheetHeight);
  const unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  for (int y = 0; y < kSheetHeight; ++y) {
    // Rows are found by the stride, in bytes, as it may exceed the width. Each pixel is one native
    // 32-bit word with red in bits 16 to 23, so the shifts work in either byte order.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < kSheetWidth; ++x) {
      std::uint8_t* q = out.pixel(x, y);  // an opaque page: no alpha to undo
      q[0] = (row[x] >> 16) & 255, q[1] = (row[x] >> 8) & 255, q[2] = row[x] & 255, q[3] = 255;
    }
  }
  cairo_surface_destroy(page);
  return out;
}

}  // namespace quilmera::media
