// Props placed on a scene: animals ("animal"), food ("comida"), other objects
// ("extra") on 256 x 256 canvases, and speech-bubble frames ("texto").
#include "figure.h"
#include "parts.h"

#include <cmath>

namespace quilmera::art {
namespace {

using figure::cloth;
using figure::kInk;
using figure::lineFor;

// Centre of the square canvas, 128 for a size of 256. Many other coordinates below are plain
// numbers made for that size, so changing kPropSize alone would pull the drawings apart.
constexpr double C = kPropSize / 2.0;

// Draws eyes, glints, mouth and cheeks around (x, y), with offsets scaled by s; the mouth's line
// width stays 3 at any scale. Glints follow the eyes so they lie on top, and both sit 2 * s left
// of their eye's centre, as if lit from one side.
void face(cairo_t* cr, double x, double y, double s) {
  fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 18 * s, y, 6 * s, 7 * s); ellipsePath(c2, x + 18 * s, y, 6 * s, 7 * s); }, figure::kLashes);
  fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 20 * s, y - 3 * s, 2 * s, 2 * s); ellipsePath(c2, x + 16 * s, y - 3 * s, 2 * s, 2 * s); }, figure::kWhite);
  strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x - 6 * s, y + 12 * s); cairo_curve_to(c2, x - 3 * s, y + 16 * s, x + 3 * s, y + 16 * s, x + 6 * s, y + 12 * s); }, kInk, 3);
  fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 30 * s, y + 12 * s, 8 * s, 5 * s); ellipsePath(c2, x + 30 * s, y + 12 * s, 8 * s, 5 * s); }, figure::kBlush, 0.7);
}

// Twelve pictures come from six kinds: i % 6 picks both fur and ears, while 6 to 11 repeat the
// kinds with ears 1.3 times as large and a heart. For i = 6 the pointed ear's tip rises from y =
// 20 to y = 5.
void drawAnimal(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  const Rgb furs[] = {hex(0xf4c08a), hex(0xffffff), hex(0x9a9aa8), hex(0xffd86a), hex(0xd9a878), hex(0xffb3c6)};
  Rgb fur = furs[i % 6], line = lineFor(fur);
  auto fill = [&](const Shape& s) { shadedShape(cr, s, fur, line, 5, 30, 230); };
  int kind = i % 6;
  double ears = i / 6 == 1 ? 1.3 : 1.0;
  // body
  fill([](cairo_t* c2) { ellipsePath(c2, C, 180, 70, 50); });
  // ears by animal
  symmetric(cr, C, [&] {
    // Each case describes only the ear left of C; symmetric supplies its partner.
    switch (kind) {
      case 0: case 3: fill([&](cairo_t* c2) { cairo_move_to(c2, C - 60, 70); cairo_line_to(c2, C - 56, 70 - 50 * ears); cairo_line_to(c2, C - 20, 50); cairo_close_path(c2); }); break;
      case 1: fill([&](cairo_t* c2) { ellipsePath(c2, C - 28, 30 - 10 * ears, 14, 40 * ears); }); break;
      case 2: fill([&](cairo_t* c2) { ellipsePath(c2, C - 56, 56, 20 * ears, 20 * ears); }); break;
      case 4: fill([&](cairo_t* c2) { ellipsePath(c2, C - 70, 100, 18, 34 * ears); }); break;
      default: fill([&](cairo_t* c2) { ellipsePath(c2, C - 50, 50, 16 * ears, 16 * ears); });
    }
  });
  // The head goes on after the body and ears, covering the ear bases and the body's top: it spans
  // y 48 to 172 and the body starts at 130.
  fill([](cairo_t* c2) { ellipsePath(c2, C, 110, 74, 62); });
  face(cr, C, 110, 1.0);
  if (kind == 3) fillShape(cr, [](cairo_t* c2) { starPath(c2, C, 66, 10, 4, 5); }, hex(0xff9a4a));  // chick's crest
  if (i >= 6) flatShape(cr, [](cairo_t* c2) { heartPath(c2, C + 50, 60, 12); }, hex(0xff6f8f), kInk, 2.5);
}

// The shape repeats after six, but the colour index does not: cloth gets 1 for i = 0 and 31 for i
// = 6. The onigiri and strawberry use fixed colours instead of col.
void drawFood(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 1), line = lineFor(col);
  // Takes the outline from each part's own fill, so parts of different colours get matching edges.
  auto fill = [&](const Shape& s, Rgb f) { shadedShape(cr, s, f, lineFor(f), 5, 20, 236); };
  switch (i % 6) {
    case 0:  // cupcake
      fill([](cairo_t* c2) { cairo_move_to(c2, C - 60, 140); cairo_line_to(c2, C + 60, 140); cairo_line_to(c2, C + 44, 220); cairo_line_to(c2, C - 44, 220); cairo_close_path(c2); }, hex(0xf0c27a));
      fill([](cairo_t* c2) { ellipsePath(c2, C, 120, 70, 44); ellipsePath(c2, C, 84, 44, 32); }, col);
      fill([](cairo_t* c2) { ellipsePath(c2, C, 50, 14, 14); }, hex(0xe03a4a));
      break;
    case 1:  // onigiri
      fill([](cairo_t* c2) { cairo_move_to(c2, C, 40); cairo_curve_to(c2, C + 60, 60, C + 110, 210, C, 210); cairo_curve_to(c2, C - 110, 210, C - 60, 60, C, 40); cairo_close_path(c2); }, hex(0xffffff));
      fill([](cairo_t* c2) { cairo_rectangle(c2, C - 34, 150, 68, 60); }, hex(0x2e4a3a));
      break;
    case 2:  // strawberry
      fill([](cairo_t* c2) { cairo_move_to(c2, C, 220); cairo_curve_to(c2, C - 100, 150, C - 80, 60, C, 70); cairo_curve_to(c2, C + 80, 60, C + 100, 150, C, 220); cairo_close_path(c2); }, hex(0xff5a6a));
      fill([](cairo_t* c2) { starPath(c2, C, 66, 36, 14, 5); }, hex(0x7ac46a));
      // Eight seeds in two rows of four: k = 5 has column 1 and row 1, so it lands at C - 12, 150.
      for (int k = 0; k < 8; ++k) fillShape(cr, [k](cairo_t* c2) { ellipsePath(c2, C - 36 + (k % 4) * 24, 110 + (k / 4) * 40, 3, 5); }, hex(0xfff3c4));
      break;
    case 3:  // donut
      fill([](cairo_t* c2) { ellipsePath(c2, C, 130, 90, 80); }, hex(0xe8b070));
      fill([](cairo_t* c2) { ellipsePath(c2, C, 124, 80, 68); }, col);
      // The hole is an opaque pale ellipse painted over the icing, not a gap in the sprite, so a
      // scene behind it does not show through.
      fill([](cairo_t* c2) { ellipsePath(c2, C, 128, 26, 20); }, hex(0xfdf6ff));
      break;
    case 4:  // ice cream
      fill([](cairo_t* c2) { cairo_move_to(c2, C - 44, 120); cairo_line_to(c2, C + 44, 120); cairo_line_to(c2, C, 236); cairo_close_path(c2); }, hex(0xf0c27a));
      fill([](cairo_t* c2) { ellipsePath(c2, C, 100, 56, 48); }, col);
      fill([](cairo_t* c2) { ellipsePath(c2, C, 50, 40, 34); }, cloth(i + 3));
      break;
    default:  // juice box
      fill([](cairo_t* c2) { roundRectPath(c2, C - 56, 60, 112, 160, 12); }, col);
      // The straw ends at y = 70, 10 below the box's top edge, so the two join.
      fill([](cairo_t* c2) { cairo_rectangle(c2, C + 20, 20, 10, 50); }, hex(0xffffff));
  }
  // A donut's face moves up to 80, onto the icing above the hole, whose top is at 108.
  face(cr, C, i % 6 == 3 ? 80 : 160, 0.7);
  (void)line;
}

void drawExtra(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 7 + 4), line = lineFor(col);
  auto fill = [&](const Shape& s, Rgb f) { shadedShape(cr, s, f, lineFor(f), 5, 20, 236); };
  switch (i % 6) {
    case 0: fill([](cairo_t* c2) { starPath(c2, C, C, 100, 46, 5); }, hex(0xffe066)); break;
    case 1: fill([](cairo_t* c2) { heartPath(c2, C, C + 10, 90); }, hex(0xff7f9a)); break;
    case 2:  // balloon
      // The string starts at y = 180, just inside the balloon's lower edge at 184, and is drawn
      // first so that the balloon covers the join.
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 180); cairo_curve_to(c2, C + 20, 210, C - 20, 230, C, 250); }, hex(0x888888), 3);
      fill([](cairo_t* c2) { ellipsePath(c2, C, 100, 70, 84); }, col);
      break;
    case 3:  // gift
      fill([](cairo_t* c2) { roundRectPath(c2, C - 80, 90, 160, 140, 10); }, col);
      fill([](cairo_t* c2) { cairo_rectangle(c2, C - 14, 90, 28, 140); }, hex(0xffffff));
      symmetric(cr, C, [&] { fill([](cairo_t* c2) { ellipsePath(c2, C - 34, 78, 34, 20); }, hex(0xffffff)); });
      break;
    case 4:  // flower pot
      fill([](cairo_t* c2) { cairo_move_to(c2, C - 60, 150); cairo_line_to(c2, C + 60, 150); cairo_line_to(c2, C + 44, 236); cairo_line_to(c2, C - 44, 236); cairo_close_path(c2); }, hex(0xd9875a));
      for (int p = 0; p < 6; ++p) {
        // Petals sit 60 degrees apart on a circle of radius 34. Each reaches to within 8 of the
        // middle, and the yellow disc of radius 22 drawn afterwards covers those inner ends.
        double a = p * M_PI / 3;
        fill([&](cairo_t* c2) { ellipsePath(c2, C + 34 * std::cos(a), 80 + 34 * std::sin(a), 26, 26); }, col);
      }
      fill([](cairo_t* c2) { ellipsePath(c2, C, 80, 22, 22); }, hex(0xffe27a));
      break;
    default:  // rainbow cloud
      // Radii 100, 84, 68 and 52 differ by exactly the line width of 16, so the bands touch
      // without gaps. With y growing downwards, the angles from pi to 2 pi give the upper half.
      for (int k = 0; k < 4; ++k)
        strokeShape(cr, [k](cairo_t* c2) { cairo_arc(c2, C, 170, 100 - k * 16, M_PI, 2 * M_PI); }, cloth(k * 3), 16);
      symmetric(cr, C, [&] { fill([](cairo_t* c2) { ellipsePath(c2, C - 90, 170, 40, 30); }, hex(0xffffff)); });
  }
  (void)line;
  if (i >= 6) {
    // Numbers 6 to 11 repeat the six shapes with four sparkles on top. Centres stay at least 20
    // from the edges, so a star of radius 10 is not cut off.
    Dice d(static_cast<std::uint32_t>(i) + 3);
    for (int k = 0; k < 4; ++k)
      fillShape(cr, [&](cairo_t* c2) { starPath(c2, d.range(20, 236), d.range(20, 236), 10, 3, 4); }, hex(0xffffff));
  }
}

// Even frames get a pale tint and odd ones white, while the outline colour comes from cloth(i * 5)
// in both.
void drawTextFrame(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb fill = i % 2 ? hex(0xffffff) : lighter(cloth(i * 5), 0.6), line = lineFor(cloth(i * 5));
  double w = c.width(), h = c.height();
  // Used for both the outline and the fill, so the two cannot drift apart.
  auto bubble = [&](cairo_t* c2) {
    switch (i % 6) {
      case 0: case 1: roundRectPath(c2, 16, 16, w - 32, h - 70, 50); break;
      case 2: ellipsePath(c2, w / 2, (h - 50) / 2, w / 2 - 16, (h - 50) / 2 - 10); break;
      case 3: starPath(c2, w / 2, (h - 40) / 2, w / 2 - 10, w / 2 - 60, 14); break;
      case 4:
        // Even lobes sit 50 below the middle line and odd ones 50 above it; the wide ellipse after
        // them fills the centre.
        for (int k = 0; k < 8; ++k) ellipsePath(c2, 70 + k * (w - 140) / 7, (h - 50) / 2 + (k % 2 ? -50 : 50), 66, 60);
        ellipsePath(c2, w / 2, (h - 50) / 2, w / 2 - 60, (h - 50) / 2 - 30);
        break;
      default: roundRectPath(c2, 16, 16, w - 32, h - 70, 8);
    }
    cairo_new_sub_path(c2);
    cairo_move_to(c2, w * 0.3, h - 80); cairo_line_to(c2, w * 0.22, h - 12); cairo_line_to(c2, w * 0.42, h - 78); cairo_close_path(c2);
  };
  // Nonzero winding fills the overlapping lobes of case 4 as one area, where even-odd would leave
  // holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_push_group(cr);
  // The outline must come first: the fill then hides its inner half, leaving 6 of the 12 showing
  // around the bubble, and also covers the lines where lobes cross.
  strokeShape(cr, bubble, line, 12);
  fillShape(cr, bubble, fill);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

}  // namespace

// Counts follow the drawing functions: 12 is six shapes in two variants, and 6 gives each bubble
// shape once. An animal numbered 12 would have normal ears again but keep the heart.
void drawProps(SpriteWriter& out) {
  out.addSet("Sprites/animal", "animal", 12, kPropSize, kPropSize, drawAnimal);
  out.addSet("Sprites/comida", "comida", 12, kPropSize, kPropSize, drawFood);
  out.addSet("Sprites/extra", "extra", 12, kPropSize, kPropSize, drawExtra);
  out.addSet("Sprites/texto", "texto", 6, 512, 320, drawTextFrame);
}

}  // namespace quilmera::art
