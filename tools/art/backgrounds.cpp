// Backgrounds ("fondo"): soft scenes on 540 x 960 canvases. fondo_3 is also
// the selected look of a category button, so it is a pastel pattern that
// reads at any size. "fondo1" at the root is a plain pastel wash.
#include "figure.h"
#include "parts.h"

#include <cmath>

namespace quilmera::art {
namespace {

// Paints the whole canvas, not just the part down to h: cairo pads a linear gradient, so below h
// the bottom colour goes on unchanged. The context keeps its own reference to the pattern, which
// is why p can be released here.
void gradient(cairo_t* cr, Rgb top, Rgb bottom, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Each case starts with a gradient that covers the canvas, then lays shapes over it from back to
// front, so moving the gradient later would wipe out the scene. The Dice seed depends on i alone:
// 90 for the night sky, 107 for the clouds.
void drawBackground(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  double w = c.width(), h = c.height();
  Dice d(static_cast<std::uint32_t>(i) * 17 + 5);
  switch (i) {
    case 0:  // room: wall, window, floor
      gradient(cr, hex(0xfff0f4), hex(0xffe2ea), h);
      // The rectangle is h tall from 0.68 h, so it runs past the lower edge and the canvas clips
      // it.
      fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, h * 0.68, w, h); }, hex(0xe8c9a8));
      flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, w * 0.2, h * 0.12, w * 0.6, h * 0.3, 20); }, hex(0xcdeeff), hex(0xb08a8a), 10);
      // The bar ends at 0.42 h because the window starts at 0.12 h and is 0.3 h high.
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, w / 2, h * 0.12); cairo_line_to(c2, w / 2, h * 0.42); }, hex(0xb08a8a), 8);
      break;
    case 1:  // park
      gradient(cr, hex(0xbfe8ff), hex(0xeaf8ff), h * 0.6);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, w * 0.2, h * 0.75, w * 0.7, h * 0.2); ellipsePath(c2, w * 0.9, h * 0.78, w * 0.6, h * 0.2); cairo_rectangle(c2, 0, h * 0.8, w, h); }, hex(0xa8e09a));
      for (int k = 0; k < 3; ++k) {
        // Trees stand at x = 60, 270 and 480, the outer two 60 from the edges of a 540 canvas. The
        // crown comes after the trunk and hides its top.
        double x = 60 + k * 210;
        fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, x - 10, h * 0.5, 20, 120); }, hex(0xa8745a));
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, h * 0.48, 70, 60); }, hex(0x7ccf7a), hex(0x4a9a5a), 5);
      }
      break;
    case 2:  // school: board and desk
      gradient(cr, hex(0xfff8e8), hex(0xf4ead0), h);
      flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, w * 0.1, h * 0.15, w * 0.8, h * 0.28, 10); }, hex(0x4f8a6a), hex(0x8a6a4a), 12);
      fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, h * 0.7, w, h); }, hex(0xd8b890));
      break;
    case 3:  // pastel pattern
      gradient(cr, hex(0xffe0ef), hex(0xe6e0ff), h);
      // Odd rows shift by 35, half the column step of 70, which staggers the hearts.
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x)
          fillShape(cr, [&](cairo_t* c2) { heartPath(c2, 34 + x * 70 + (y % 2) * 35, 34 + y * 70, 14); }, figure::kWhite, 0.55);
      break;
    case 4:  // beach
      gradient(cr, hex(0xa8dcff), hex(0xe6f6ff), h * 0.5);
      fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, h * 0.5, w, h * 0.2); }, hex(0x6ac4e0));
      // Sand begins at 0.68 h while the sea reaches 0.7 h, so the overlap leaves no strip of sky
      // between them.
      fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, h * 0.68, w, h); }, hex(0xffe6b0));
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, w * 0.8, h * 0.14, 60, 60); }, hex(0xfff08a));
      break;
    case 5:  // night sky
      gradient(cr, hex(0x2a2850), hex(0x5a4a8a), h);
      for (int k = 0; k < 60; ++k)
        fillShape(cr, [&](cairo_t* c2) { starPath(c2, d.range(0, w), d.range(0, h * 0.8), d.range(3, 9), 1.5, 4); }, figure::kWhite, 0.9);
      fillShape(cr, [&](cairo_t* c2) { cairo_arc(c2, w * 0.75, h * 0.15, 50, 0, 2 * M_PI); cairo_new_sub_path(c2); cairo_arc_negative(c2, w * 0.75 + 22, h * 0.15 - 12, 44, 2 * M_PI, 0); }, hex(0xfff3c4));
      break;
    case 6:  // candy clouds
      gradient(cr, hex(0xffd6ec), hex(0xd6f0ff), h);
      for (int k = 0; k < 6; ++k) {
        // Picked outside the lambda because the three ellipses of a cloud share one centre.
        double x = d.range(0, w), y = d.range(0, h);
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, 80, 40); ellipsePath(c2, x + 50, y - 20, 50, 36); ellipsePath(c2, x - 50, y - 10, 46, 30); }, figure::kWhite, 0.8);
      }
      break;
    case 7:  // flower field at sunset
      gradient(cr, hex(0xffc8a0), hex(0xfff0d0), h * 0.6);
      fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, h * 0.62, w, h); }, hex(0xb8e8a0));
      for (int k = 0; k < 40; ++k) {
        // Flowers start at 0.65 h, 624 on a 960 canvas; with a radius of 9 they stay below the
        // field's edge at 595.2.
        double x = d.range(0, w), y = d.range(h * 0.65, h);
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, 9, 9); }, figure::cloth(k));
      }
      break;
    case 8:  // dotted mint
      gradient(cr, hex(0xdcfff0), hex(0xc8f0e8), h);
      // Columns run from x = 25 to 525, and odd rows shift by half a step of 25.
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 11; ++x)
          fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, 25 + x * 50 + (y % 2) * 25, 25 + y * 50, 7, 7); }, figure::kWhite, 0.7);
      break;
    default:  // starry lilac
      gradient(cr, hex(0xe8dcff), hex(0xfde0f0), h);
      for (int k = 0; k < 30; ++k)
        fillShape(cr, [&](cairo_t* c2) { starPath(c2, d.range(0, w), d.range(0, h), 14, 6, 5); }, figure::kWhite, 0.7);
  }
}

}  // namespace

void drawBackgrounds(SpriteWriter& out) {
  // The count of 10 matches cases 0 to 8 plus the default, which draws number 9.
  out.addSet("Sprites/fondo", "fondo", 10, kBackgroundW, kBackgroundH, drawBackground);
  Canvas wash(kBackgroundW, kBackgroundH);
  gradient(wash.cr(), hex(0xfdf0ff), hex(0xe0f0ff), kBackgroundH);
  out.add("", "fondo1", wash);
}

}  // namespace quilmera::art
