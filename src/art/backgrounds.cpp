// Backgrounds ("fondo"): soft scenes on 540 x 960 canvases, with their busy
// parts at the sides and top so the lower middle, where a character stands,
// stays calm. A background with a floor draws it round its floor line
// (catalogue/background_floors.h), where the characters' feet rest: in the
// lower part of the stage, above the bars, so the floor shows. fondo_3 is also the selected look of a category button, so it
// is a pastel pattern with big motifs that reads at any size. "fondo1" at the
// root is a plain pastel wash.
#include "catalogue/background_floors.h"
#include "figure.h"
#include "parts.h"
#include "scenery.h"
#include "tube.h"

#include <cmath>

namespace quilmera::art {
namespace {

// Short names for the canvas size, which the scene functions use for their right and bottom edges.
// Some numbers assume 540 by 960, such as the six 90-wide waves of the beach that must add up to
// W.
constexpr double W = kBackgroundW, H = kBackgroundH;
const Rgb kWhite = figure::kWhite;
// The floor rows are counted on a picture of kBackgroundRows rows and used here as plain y
// coordinates with no scaling, so the two heights have to be the same number.
static_assert(catalogue::kBackgroundRows == kBackgroundH);

// The row the feet rest on in background n.
double floorLine(int n) { return *catalogue::kBackgroundFloorRows[n]; }

// A window with a sky view, a light frame and a cross of bars.
void window(cairo_t* cr, double x, double y, double w, double h, Rgb frame) {
  // One path serves both as the clip for the view and as the outline drawn after it, so the two
  // edges coincide.
  auto pane = [&](cairo_t* c2) { roundRectPath(c2, x, y, w, h, 14); };
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x - 12, y - 12, w + 24, h + 24, 20); }, frame, softLine(frame), 3);
  // The view needs the clip because its parts run past the glass. In the bedroom (w 220, h 200)
  // the second glint starts 132 from the left and its top corner ends at 132 + 40 + 100 = 272,
  // which is 52 beyond the pane.
  clipped(cr, pane, [&] {
    wash(cr, x, y, w, h, hex(0x9fd6ff), hex(0xe2f4ff));
    cloud(cr, x + w * 0.3, y + h * 0.42, w * 0.5, kWhite);
    cloud(cr, x + w * 0.85, y + h * 0.75, w * 0.4, kWhite, 0.8);
    // Diagonal glints on the glass.
    for (int k = 0; k < 2; ++k)
      fillShape(cr, [&](cairo_t* c2) {
        double gx = x + w * (0.15 + k * 0.45);
        cairo_move_to(c2, gx, y + h); cairo_line_to(c2, gx + 40, y + h);
        cairo_line_to(c2, gx + 40 + h * 0.5, y); cairo_line_to(c2, gx + h * 0.5, y);
        cairo_close_path(c2);
      }, kWhite, 0.18);
  });
  // Stroked after the clip is gone, so the full width of the line shows and covers the cut edge of
  // the view. The bars follow, so they cross over both the view and this line.
  strokeShape(cr, pane, softLine(frame), 3);
  fillShape(cr, [&](cairo_t* c2) {
    cairo_rectangle(c2, x + w / 2 - 5, y, 10, h);
    cairo_rectangle(c2, x, y + h * 0.45 - 5, w, 10);
  }, frame);
  // The sill reaches 22 past the pane on both sides, 10 more than the frame, and begins 6 below
  // the pane, so it overlaps the lower half of the 12-wide frame border.
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x - 22, y + h + 6, w + 44, 16, 6); }, frame, softLine(frame), 3);
}

// A soft shaft of light falling from a window towards the floor.
void lightShaft(cairo_t* cr, double x0, double x1, double y0, double x2, double x3, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  // Drops any path left on the context, which cairo_fill would otherwise fill together with the
  // shaft.
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0); cairo_line_to(cr, x1, y0);
  // x3 comes before x2 so that the outline goes round the shape; the other order would cross the
  // sides and make an hourglass.
  cairo_line_to(cr, x3, y1); cairo_line_to(cr, x2, y1);
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to its source, so this gives up just the one taken at
  // creation.
  cairo_pattern_destroy(p);
}

// A curtain hanging from (x, y), gathered at its tie-back; `side` -1 opens left.
void curtain(cairo_t* cr, double x, double y, double len, double side, Rgb cloth) {
  double out = x + side * 70;
  shadedShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, x, y);
    cairo_line_to(c2, out, y);
    cairo_curve_to(c2, out + side * 6, y + len * 0.4, out + side * 10, y + len * 0.8, out - side * 6, y + len);
    cairo_curve_to(c2, out - side * 30, y + len * 0.8, out - side * 44, y + len * 0.6, out - side * 30, y + len * 0.55);
    cairo_curve_to(c2, x + side * 10, y + len * 0.4, x, y + len * 0.2, x, y);
    cairo_close_path(c2);
  }, cloth, softLine(cloth), 3, y, y + len);
  // Two folds, 22 and 44 from the inner edge. They stop at half the length, just above the band at
  // 0.52.
  for (int k = 1; k < 3; ++k)
    strokeShape(cr, [&](cairo_t* c2) {
      double fx = x + side * 22 * k;
      cairo_move_to(c2, fx, y + 10); cairo_curve_to(c2, fx + side * 4, y + len * 0.3, fx + side * 10, y + len * 0.45, fx + side * 14, y + len * 0.5);
    }, darker(cloth, 0.1), 2.5);
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, out - side * 44 - 10, y + len * 0.52, 44, 14, 7); }, hex(0xffe08a), softLine(hex(0xffe08a)), 2.5);
}

// A string of little pennants sagging between two points.
void bunting(cairo_t* cr, double x0, double x1, double y, double sag, int flags, int colourSeed) {
  // A parabola that drops by exactly `sag` at t = 0.5. The string below is the same curve: a cubic
  // with its control points at thirds of the width and 4/3 of the sag (1.33) gives 4 * sag * t *
  // (1 - t). Change both together or the pennants leave the string.
  auto at = [&](double t) { return Point{x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)}; };
  strokeShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, x0, y);
    cairo_curve_to(c2, x0 + (x1 - x0) / 3, y + sag * 1.33, x0 + 2 * (x1 - x0) / 3, y + sag * 1.33, x1, y);
  }, hex(0xb89090), 2.5);
  for (int k = 0; k < flags; ++k) {
    // A pennant takes the middle 60 percent of its slot. With 9 flags over 540 a slot is 60 wide,
    // so the pennant is 36 wide with 24 of bare string before the next one.
    Point a = at((k + 0.2) / flags), b = at((k + 0.8) / flags);
    Rgb c = pastel(colourSeed + k);
    flatShape(cr, [&](cairo_t* c2) {
      cairo_move_to(c2, a.x, a.y); cairo_line_to(c2, b.x, b.y);
      cairo_line_to(c2, (a.x + b.x) / 2, (a.y + b.y) / 2 + 38); cairo_close_path(c2);
    }, c, softLine(c), 2.5);
  }
}

// A potted plant of round leaves standing on y.
void pottedPlant(cairo_t* cr, double x, double y, double s) {
  Rgb leaf = hex(0x9ad89a), pot = hex(0xf0a88a);
  puffy(cr, {{x, y - s * 1.35, s * 0.45, s * 0.5}, {x - s * 0.42, y - s * 1.05, s * 0.38, s * 0.34},
             {x + s * 0.42, y - s * 1.1, s * 0.36, s * 0.36}}, leaf, softLine(leaf), 2.5);
  shadedShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, x - s * 0.5, y - s * 0.7); cairo_line_to(c2, x + s * 0.5, y - s * 0.7);
    cairo_line_to(c2, x + s * 0.38, y); cairo_line_to(c2, x - s * 0.38, y); cairo_close_path(c2);
  }, pot, softLine(pot), 3, y - s * 0.7, y);
}

// Books standing in a row from x on the shelf line y.
void bookRow(cairo_t* cr, double x, double y, int count, int seed) {
  // The seed is a fixed number given by the caller, and it also picks the first cover colour.
  Dice d(static_cast<std::uint32_t>(seed));
  for (int k = 0; k < count; ++k) {
    // The width is drawn before the height, since declarators are evaluated from left to right;
    // swapping them would give the row other books.
    double bw = d.range(16, 24), bh = d.range(48, 66);
    Rgb c = pastel(seed + k * 3);
    flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x, y - bh, bw, bh, 3); }, c, softLine(c), 2.5);
    fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, x + 3, y - bh * 0.75, bw - 6, 4); }, kWhite, 0.7);
    // x is the function's own copy and serves as the cursor. Three books take at most 3 * 24 + 2 *
    // 2 = 76.
    x += bw + 2;
  }
}

// A round rug lying on the floor.
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c) {
  flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx, cy, rx, ry); }, c, softLine(c), 3);
  strokeShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx, cy, rx * 0.82, ry * 0.78); }, kWhite, 3);
  fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx, cy, rx * 0.6, ry * 0.55); }, lighter(c, 0.3));
}

void bedroom(cairo_t* cr) {
  // The far edge of the floor lies 70 above the row of the feet, so a character stands on the
  // boards and not at the foot of the wall. Wall and furniture are placed from floorY and move
  // with the floor row.
  const double feet = floorLine(0), floorY = feet - 70;
  wash(cr, 0, 0, W, floorY, hex(0xfff3f6), hex(0xffe3ec));
  for (double x = 0; x < W; x += 54)  // striped wallpaper with little dots
    fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, x, 0, 24, floorY); }, kWhite, 0.3);
  // Rows are 80 apart and alternate rows move by 54, half the 108 between hearts: y = 40 gives 40
  // / 80 = 0 and no shift, y = 120 gives 1 and a shift of 54. Hearts that come too low are covered
  // by the wainscot painted next.
  for (double y = 40; y < floorY - 60; y += 80)
    for (double x = 39; x < W; x += 108)
      fillShape(cr, [&](cairo_t* c2) { heartPath(c2, x + (static_cast<int>(y) / 80 % 2) * 54, y, 6); }, hex(0xffc4d4), 0.6);
  wash(cr, 0, floorY - 90, W, 90, hex(0xfde6f0), hex(0xf6d4e2));  // wainscot
  fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, floorY - 98, W, 12); }, hex(0xfffafc));
  strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 0, floorY - 86); cairo_line_to(c2, W, floorY - 86); }, hex(0xe8b8c8), 2);
  plankFloor(cr, floorY, W, H, hex(0xeec9a2));
  // This strip lies across floorY, from 4 above to 6 below, and hides the seam between wall and
  // boards.
  fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, floorY - 4, W, 10); }, hex(0xfffafc));

  curtain(cr, 150, 92, 240, -1, hex(0xffb8cc));
  window(cr, 160, 110, 220, 200, hex(0xfffaf4));
  curtain(cr, 390, 92, 240, 1, hex(0xffb8cc));
  // The rod covers y 84 to 96 and the curtains hang from 92, so it has to come after them to hide
  // their straight top edges.
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 60, 84, 420, 12, 6); }, hex(0xd8a888), softLine(hex(0xd8a888)), 2.5);
  // The light starts at the sill and widens from 200 to 320. Drawn before the bed and the dresser,
  // it falls on the wall and floor and passes behind the furniture.
  lightShaft(cr, 170, 370, 330, 120, 440, floorY + 200);

  // Bed at the left edge: headboard, mattress, blanket and pillow.
  Rgb wood = hex(0xf2d2b0), blanket = hex(0xc9b8ff);
  // The bed starts 40 outside the canvas, so its left corners are cut off and it seems to go on
  // past the edge. Its parts go from back to front: headboard, mattress, blanket, pillow.
  shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, -40, floorY - 230, 150, 250, 40); }, wood, softLine(wood), 3, floorY - 230, floorY + 20);
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, -40, floorY - 100, 175, 150, 18); }, kWhite, softLine(kWhite), 3);
  shadedShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, -40, floorY - 70); cairo_curve_to(c2, 40, floorY - 84, 110, floorY - 84, 140, floorY - 66);
    cairo_line_to(c2, 146, floorY + 60); cairo_line_to(c2, -40, floorY + 60); cairo_close_path(c2);
  }, blanket, softLine(blanket), 3, floorY - 80, floorY + 60);
  for (int k = 0; k < 3; ++k)
    fillShape(cr, [&](cairo_t* c2) { starPath(c2, 20 + k * 42, floorY - 10 + (k % 2) * 30, 9, 4, 5); }, kWhite, 0.7);
  shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, -10, floorY - 130, 100, 56, 24); }, hex(0xfff6fa), softLine(kWhite), 3, floorY - 130, floorY - 74);

  // Framed heart picture over the bed.
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 16, 104, 92, 96, 10); }, hex(0xfff7e6), softLine(hex(0xf0c8a0)), 3);
  flatShape(cr, [&](cairo_t* c2) { heartPath(c2, 62, 154, 26); }, hex(0xff9db5), softLine(hex(0xff9db5)), 2.5);

  // Dresser at the right edge with a lamp and a plant.
  Rgb drawer = hex(0xfff0dc);
  // The dresser reaches x = 570, 30 past the right edge, for the same cut-off look as the bed. Its
  // top at floorY - 170 is the line the lamp and the plant stand on.
  shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 420, floorY - 170, 150, 200, 14); }, drawer, softLine(hex(0xf0c8a0)), 3, floorY - 170, floorY + 30);
  // Drawers are 50 high at a step of 60, so the last ends at floorY + 14, inside the body that
  // ends at floorY + 30. A knob sits 25 below its drawer's top, at half height.
  for (int k = 0; k < 3; ++k) {
    strokeShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 432, floorY - 156 + k * 60, 126, 50, 8); }, softLine(hex(0xf0c8a0)), 2.5);
    flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, 470, floorY - 131 + k * 60, 7, 7); }, hex(0xffb8cc), softLine(hex(0xffb8cc)), 2);
  }
  Rgb shade = hex(0xfff1a8);
  // The halo comes before the stand and the shade, or it would wash over them.
  glow(cr, 478, floorY - 270, 110, hex(0xfff4c0), 0.5);
  strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 478, floorY - 172); cairo_line_to(c2, 478, floorY - 240); }, hex(0xc09070), 5);
  shadedShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, 452, floorY - 236); cairo_line_to(c2, 504, floorY - 236);
    cairo_line_to(c2, 490, floorY - 296); cairo_line_to(c2, 466, floorY - 296); cairo_close_path(c2);
  }, shade, softLine(shade), 3, floorY - 296, floorY - 236);
  pottedPlant(cr, 526, floorY - 170, 34);

  bunting(cr, 0, W, 24, 40, 9, 0);
  // The rug's far edge is at feet + 70 - 56 = feet + 14, so it lies in front of the line where the
  // feet rest.
  rug(cr, W / 2, feet + 70, 220, 56, hex(0xffd0de));
}

void park(cairo_t* cr) {
  // The grass meets the sky 65 above the feet. The scene is painted from far to near, since later
  // shapes simply cover earlier ones: sky, hills, shrubs, grass, path, trees, bushes.
  const double horizon = floorLine(1) - 65;
  wash(cr, 0, 0, W, horizon, hex(0x9dd6ff), hex(0xeaf8ff));
  glow(cr, 70, 90, 180, hex(0xfffbe0), 0.8);
  cloud(cr, 150, 190, 190, kWhite);
  cloud(cr, 420, 120, 150, kWhite, 0.9);
  cloud(cr, 380, 300, 110, kWhite, 0.7);
  // Far hills fade into the sky; nearer ones are greener.
  fillShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, 0, horizon - 40);
    cairo_curve_to(c2, 120, horizon - 120, 240, horizon - 110, 320, horizon - 50);
    cairo_curve_to(c2, 400, horizon - 110, 480, horizon - 120, W, horizon - 70);
    cairo_line_to(c2, W, horizon + 20); cairo_line_to(c2, 0, horizon + 20); cairo_close_path(c2);
  }, hex(0xc8ead8));
  for (int k = 0; k < 7; ++k)
    puffy(cr, {{40.0 + k * 78, horizon - 30, 28, 24}, {62.0 + k * 78, horizon - 22, 22, 18}}, hex(0xa8d8b0), softLine(hex(0xa8d8b0)), 2, 0.9);
  // The grass starts 20 above the horizon to cover the foot of the hills and shrubs; the added 20
  // in the height brings it down to exactly H.
  wash(cr, 0, horizon - 20, W, H - horizon + 20, hex(0xc2ecaa), hex(0x9ed88e));
  // A low hump in the colour of the top of the grass, so it blends in while it breaks the straight
  // edge. Its crest is about horizon - 25, which is 5 above the flat edge at horizon - 20.
  fillShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, 0, horizon);
    cairo_curve_to(c2, 180, horizon - 34, 360, horizon - 34, W, horizon + 4);
    cairo_line_to(c2, W, horizon + 30); cairo_line_to(c2, 0, horizon + 30); cairo_close_path(c2);
  }, hex(0xc2ecaa));
  // A path winding from the distance to the front.
  Rgb path = hex(0xf6e2c0);
  // Perspective comes from the widths: 40 at the horizon (250 to 290) and 260 at the bottom (140
  // to 400). The front end is 10 below the canvas, so its outline isn't seen.
  flatShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, 250, horizon - 10); cairo_line_to(c2, 290, horizon - 10);
    cairo_curve_to(c2, 360, horizon + 100, 250, horizon + 200, 400, H + 10);
    cairo_line_to(c2, 140, H + 10);
    cairo_curve_to(c2, 80, horizon + 200, 300, horizon + 100, 250, horizon - 10);
    cairo_close_path(c2);
  }, path, softLine(path), 3);
  // The two small, distant trees come before the two big ones, which may then overlap them.
  roundTree(cr, 180, horizon + 10, 50, hex(0x9ad890));
  roundTree(cr, 430, horizon + 4, 40, hex(0xa8e09a));
  roundTree(cr, 40, horizon + 150, 110, hex(0x86cf82));
  roundTree(cr, 520, horizon + 120, 95, hex(0x8fd488));
  // Bench under the right tree.
  Rgb bench = hex(0xe8b48a);
  for (int k = 0; k < 2; ++k)
    flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 420, horizon + 90 + k * 22, 130, 14, 5); }, bench, softLine(bench), 2.5);
  for (double lx : {432.0, 530.0})
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, lx, horizon + 130); cairo_line_to(c2, lx, horizon + 170); }, softLine(bench), 5);
  // Bushes with flowers at the front corners; grass tufts at the sides.
  Rgb bush = hex(0x8fd48a);
  puffy(cr, {{30, H - 40, 90, 60}, {110, H - 20, 70, 50}, {-20, H - 100, 70, 60}}, bush, softLine(bush), 3);
  puffy(cr, {{510, H - 50, 90, 66}, {430, H - 16, 64, 46}}, bush, softLine(bush), 3);
  Dice d(11);
  // Five flowers go to the left corner (10 to 140) and four to the right (410 to 530), which
  // leaves the middle free for the character.
  for (int k = 0; k < 9; ++k) {
    double x = k < 5 ? d.range(10, 140) : d.range(410, 530), y = d.range(H - 110, H - 20);
    flower(cr, x, y, d.range(10, 15), pastel(k * 3), 2);
  }
  // Tufts take the sides in turn, odd k at the left and even k at the right, and stop 140 above
  // the bottom, where the bushes are.
  for (int k = 0; k < 14; ++k) {
    double x = k % 2 ? d.range(20, 150) : d.range(390, 520), y = d.range(horizon + 60, H - 140);
    strokeShape(cr, [&](cairo_t* c2) {
      cairo_move_to(c2, x - 8, y - 10); cairo_line_to(c2, x - 3, y);
      cairo_line_to(c2, x, y - 14); cairo_line_to(c2, x + 3, y); cairo_line_to(c2, x + 8, y - 9);
    }, hex(0x78be72), 2.5);
  }
}

void classroom(cairo_t* cr) {
  // As in the bedroom, the boards begin 70 above the row of the feet, and the wall trim and desks
  // are measured from there.
  const double floorY = floorLine(2) - 70;
  wash(cr, 0, 0, W, floorY, hex(0xfff8ea), hex(0xfcecd2));
  wash(cr, 0, floorY - 50, W, 50, hex(0xd6f0e0), hex(0xc4e6d4));
  fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, floorY - 58, W, 12); }, hex(0xfffaf0));
  for (double x = 30; x < W; x += 60)
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x, floorY - 42); cairo_line_to(c2, x, floorY - 10); }, hex(0xb4dcc6), 2);
  plankFloor(cr, floorY, W, H, hex(0xe6c49a));

  // Tall window on the left with light spilling in.
  window(cr, 24, 150, 110, 214, hex(0xfffaf4));
  lightShaft(cr, 30, 140, 380, 80, 330, floorY + 160);
  // Chalkboard with doodles, its tray and chalk.
  Rgb frame = hex(0xd9a878), board = hex(0x6aa88a);
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 170, 150, 350, 230, 14); }, frame, softLine(frame), 3);
  // The board is inset by 14 on its four sides, the width of the wooden frame: 350 - 28 = 322 and
  // 230 - 28 = 202.
  wash(cr, 184, 164, 322, 202, lighter(board, 0.06), darker(board, 0.06));
  Rgb chalk = hex(0xf4fff8);
  strokeShape(cr, [&](cairo_t* c2) { starPath(c2, 236, 226, 30, 13, 5); }, chalk, 3);
  strokeShape(cr, [&](cairo_t* c2) { heartPath(c2, 446, 222, 26); }, hex(0xffd0dc), 3);
  strokeShape(cr, [&](cairo_t* c2) {
    // Relative curves start where the last one ended, so four arches of 24 join into one scribble
    // from x = 300 to 396.
    cairo_move_to(c2, 300, 200); for (int k = 0; k < 4; ++k) cairo_rel_curve_to(c2, 8, -16, 16, -16, 24, 0);
  }, chalk, 3);
  strokeShape(cr, [&](cairo_t* c2) {
    cairo_arc(c2, 340, 300, 26, 0, 2 * M_PI);
    // Eight rays, one each 45 degrees, from radius 34 to 44, which leaves a gap of 8 round the
    // disc of 26. cairo_move_to starts a new piece of path, so no line joins the rays to the
    // circle.
    for (int k = 0; k < 8; ++k) {
      double a = k * M_PI / 4;
      cairo_move_to(c2, 340 + 34 * std::cos(a), 300 + 34 * std::sin(a));
      cairo_line_to(c2, 340 + 44 * std::cos(a), 300 + 44 * std::sin(a));
    }
  }, hex(0xfff0a0), 3);
  for (int k = 0; k < 2; ++k)
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 210, 296 + k * 22); cairo_line_to(c2, 270 - k * 14, 296 + k * 22); }, chalk, 3);
  // The tray overlaps the lower edge of the frame, which ends at y = 380. The eraser and the chalk
  // come after it so that they rest on its top at 376.
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 160, 376, 370, 14, 5); }, frame, softLine(frame), 3);
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 420, 364, 40, 14, 3); }, hex(0xffd0dc), softLine(hex(0xffd0dc)), 2);
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 230, 368, 26, 8, 3); }, chalk, softLine(chalk), 2);
  // Clock over the board.
  flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, 345, 104, 34, 34); }, kWhite, softLine(hex(0xff9db5)), 6);
  strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 345, 86); cairo_line_to(c2, 345, 104); cairo_line_to(c2, 359, 112); }, softLine(kWhite), 3.5);
  bunting(cr, 0, W, 6, 18, 10, 2);

  // Pupils' desks at the front corners, each with a chair.
  Rgb top = hex(0xf4d8b0), metal = hex(0xa8b4c8);
  // The coordinates are those of the left desk, from -40 to 130. Mirrored about the middle (x
  // becomes 540 - x) they give the right one, from 410 to 580; both run off the canvas.
  symmetric(cr, W / 2, [&] {
    for (double lx : {-10.0, 110.0})
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, lx, floorY + 120); cairo_line_to(c2, lx, floorY + 230); }, metal, 8);
    // The desk top is drawn after the legs and covers their upper ends, which start at floorY +
    // 120.
    shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, -40, floorY + 96, 170, 30, 8); }, top, softLine(top), 3, floorY + 96, floorY + 126);
    flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, -20, floorY + 130, 140, 40, 6); }, hex(0xdcc4a4), softLine(top), 3);
  });
  // What stands on the desks differs from side to side, so it is outside the mirrored block. The
  // base line floorY + 96 is the desk top; the red fruit, centred at floorY + 78 with a half
  // height of 18, ends on the same line.
  bookRow(cr, 0, floorY + 96, 3, 8);
  flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, 470, floorY + 78, 20, 18); }, hex(0xff8f8f), softLine(hex(0xff8f8f)), 3);
  strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 470, floorY + 62); cairo_line_to(c2, 474, floorY + 50); }, hex(0x9a6a50), 3);
  pottedPlant(cr, 30, floorY - 6, 50);
}

void heartPattern(cairo_t* cr) {
  wash(cr, 0, 0, W, H, hex(0xffd8ea), hex(0xe4dcff));
  // Gingham: soft white bands both ways.
  for (double x = 0; x < W; x += 90)
    fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, x, 0, 45, H); }, kWhite, 0.22);
  for (double y = 0; y < H; y += 90)
    fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, y, W, 45); }, kWhite, 0.22);
  for (int row = 0; row < 11; ++row)
    for (int col = 0; col < 4; ++col) {
      // Even rows have hearts at 67.5, 202.5, 337.5 and 472.5; odd rows move left by half a step,
      // to 0, 135, 270 and 405, so hearts sit between those of the next row. The sparkle at x +
      // 67.5 falls halfway to the next heart.
      double x = 67.5 + col * 135 + (row % 2 ? -67.5 : 0), y = 45 + row * 90;
      Rgb heart = row % 2 ? kWhite : hex(0xffb3cc);
      flatShape(cr, [&](cairo_t* c2) { heartPath(c2, x, y, 22); }, heart, hex(0xf58aac), 3);
      sparkle(cr, x + 67.5, y, 10, kWhite, 0.9);
    }
}

void beach(cairo_t* cr) {
  // The sand begins about 55 above the feet, and the water is a strip of 180 above that, with the
  // horizon at `sea`.
  const double shore = floorLine(4) - 55, sea = shore - 180;
  wash(cr, 0, 0, W, sea, hex(0x86ccff), hex(0xe6f6ff));
  glow(cr, 430, 120, 190, hex(0xfff6c8), 0.9);
  flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, 430, 120, 52, 52); }, hex(0xfff09a), softLine(hex(0xffd86a)), 3);
  cloud(cr, 130, 150, 180, kWhite);
  cloud(cr, 330, 250, 120, kWhite, 0.85);
  for (int k = 0; k < 3; ++k)  // gulls
    strokeShape(cr, [&](cairo_t* c2) {
      double x = 90 + k * 60, y = 260 - k * 24;
      cairo_move_to(c2, x - 12, y); cairo_curve_to(c2, x - 8, y - 8, x - 2, y - 8, x, y);
      cairo_curve_to(c2, x + 2, y - 8, x + 8, y - 8, x + 12, y);
    }, hex(0x7a8aa8), 2.5);
  // The water goes 20 below the shore line, so the dips of the wavy sand edge show water and not
  // bare canvas.
  wash(cr, 0, sea, W, shore - sea + 20, hex(0x6cc8e8), hex(0xa8e8ee));
  Dice d(4);
  for (int k = 0; k < 16; ++k) {  // glints on the water
    double x = d.range(20, W - 20), y = d.range(sea + 16, shore - 30), len = d.range(10, 26);
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x, y); cairo_line_to(c2, x + len, y); }, kWhite, 3);
  }
  // Sailboat on the horizon.
  flatShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 380, sea - 4); cairo_line_to(c2, 380, sea - 60); cairo_line_to(c2, 414, sea - 10); cairo_close_path(c2); }, kWhite, softLine(hex(0xb8c8e0)), 2.5);
  flatShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 360, sea - 4); cairo_line_to(c2, 420, sea - 4); cairo_line_to(c2, 410, sea + 8); cairo_line_to(c2, 370, sea + 8); cairo_close_path(c2); }, hex(0xff9db5), softLine(hex(0xff9db5)), 2.5);
  // Sand with a wet band and a foamy, scalloped edge.
  auto sandEdge = [&](cairo_t* c2, double dy) {
    cairo_move_to(c2, 0, shore + dy);
    for (int k = 0; k < 6; ++k) cairo_rel_curve_to(c2, 30, -22, 60, 14, 90, -4);
    cairo_line_to(c2, W, H); cairo_line_to(c2, 0, H); cairo_close_path(c2);
  };
  // The same edge is painted three times, each lower and over the last: foam at -8, wet sand at 4
  // and dry sand at 24. What stays visible is a foam band 12 high and a wet band 20 high.
  fillShape(cr, [&](cairo_t* c2) { sandEdge(c2, -8); }, kWhite, 0.9);
  fillShape(cr, [&](cairo_t* c2) { sandEdge(c2, 4); }, hex(0xf0d09a));
  // The dry sand has a gradient, which wash paints as a rectangle, so the wavy edge is made with a
  // clip. Save and restore keep that clip from cutting off what is drawn later.
  cairo_save(cr);
  cairo_new_path(cr);
  sandEdge(cr, 24);
  cairo_clip(cr);
  wash(cr, 0, shore, W, H - shore, hex(0xffe8b8), hex(0xfbd8a0));
  cairo_restore(cr);
  // The grains use the same Dice as the glints on the water, so another number of glints would
  // move them too.
  for (int k = 0; k < 120; ++k)
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, d.range(0, W), d.range(shore + 40, H), 1.8, 1.4); }, hex(0xe4bf88), 0.8);

  // Palm at the left edge: a curved trunk and fronds.
  Rgb trunk = hex(0xd8a878), frond = hex(0x8fd488);
  // Trunk, rings and fronds share these points. The root is in the sand and the crown 340 higher,
  // so moving the crown carries the fronds and coconuts with it.
  const Point root{20, shore + 190}, bend1{40, shore + 10}, bend2{60, shore - 130}, crown{110, shore - 150};
  shadedShape(cr, [&](cairo_t* c2) { tubePath(c2, root, bend1, bend2, crown, 44, 34, 22); }, trunk, softLine(trunk), 3, crown.y, root.y);
  // Rings sit at ninths of the trunk's own curve, so they follow its bend. k = 0 and k = 9 are
  // left out because they are the two ends.
  for (int k = 1; k < 9; ++k) {
    Point p = bezier(root, bend1, bend2, crown, k / 9.0);
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, p.x - 14, p.y - 4); cairo_line_to(c2, p.x + 14, p.y + 4); }, softLine(trunk), 2.5);
  }
  const Point top = crown;
  // Fronds arch up from the crown and droop towards their tips.
  const Point tips[] = {{-30, top.y + 110}, {-10, top.y - 30}, {120, top.y - 110}, {230, top.y - 20}, {250, top.y + 100}};
  for (const Point& t : tips)
    shadedShape(cr, [&](cairo_t* c2) {
      // `lift` is 35 percent of the way out and 70 above the crown; `near` is a quarter of the way
      // back from the tip and 40 above the higher of crown and tip. For the tip at (250, top.y +
      // 100) they are (159, top.y - 70) and (215, top.y - 40), so the frond rises first and then
      // drops 140 to its tip.
      Point lift{top.x + (t.x - top.x) * 0.35, top.y - 70}, near{t.x - (t.x - top.x) * 0.25, std::min(t.y, top.y) - 40};
      tubePath(c2, top, lift, near, t, 10, 44, 3, 3);
    }, frond, softLine(frond), 3, top.y - 150, top.y + 110);
  // The coconuts come last and cover the place where the fronds meet.
  for (double cx : {100.0, 122.0})
    flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx, top.y + 14, 12, 12); }, hex(0xb8805a), softLine(hex(0xb8805a)), 2.5);

  // Striped umbrella at the right edge over a towel.
  Rgb towel = hex(0x9ed4ff);
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 410, shore + 110, 170, 70, 14); }, towel, softLine(towel), 3);
  // The stripes are inset by 3 above and below, which leaves the towel's outline whole.
  for (int k = 0; k < 3; ++k)
    fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 430 + k * 44, shore + 113, 18, 64); }, kWhite, 0.7);
  // The pole goes before the canopy so that the canopy hides its upper end.
  strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 470, shore + 150); cairo_line_to(c2, 488, shore - 90); }, hex(0xc09070), 6);
  umbrellaCanopy(cr, 492, shore - 150, shore - 75, 140, kWhite, hex(0xff9db5), softLine(hex(0xff9db5)), 3);
  // Starfish and a shell in the front corners; a bucket on the towel.
  Rgb star = hex(0xffa88a), shell = hex(0xffe0e8), bucket = hex(0xffd86a);
  shadedShape(cr, [&](cairo_t* c2) { starPath(c2, 70, H - 60, 34, 16, 5, 0.2); }, star, softLine(star), 3, H - 94, H - 26);
  shadedShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 140, H - 30); cairo_curve_to(c2, 110, H - 50, 120, H - 82, 150, H - 82); cairo_curve_to(c2, 180, H - 82, 190, H - 50, 160, H - 30); cairo_close_path(c2); }, shell, softLine(star), 3, H - 82, H - 30);
  shadedShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 430, H - 110); cairo_line_to(c2, 490, H - 110); cairo_line_to(c2, 482, H - 50); cairo_line_to(c2, 438, H - 50); cairo_close_path(c2); }, bucket, softLine(bucket), 3, H - 110, H - 50);
  // y grows downwards, so the arc from pi to 2 pi passes over the top and makes a handle. Its
  // radius of 28 keeps the ends just inside the rim, which is 30 to either side of x = 460.
  strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, 460, H - 110, 28, M_PI, 2 * M_PI); }, softLine(bucket), 3);
}

// A crescent moon: a disc with an offset disc cut away, and a halo.
void crescent(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  glow(cr, cx, cy, r * 3.2, hex(0xfff3c4), 0.35);
  auto disc = [&](cairo_t* c2) { cairo_arc(c2, cx, cy, r, 0, 2 * M_PI); };
  auto bite = [&](cairo_t* c2) { cairo_arc(c2, cx + r * 0.5, cy - r * 0.3, r * 0.85, 0, 2 * M_PI); };
  // The moon is built on a layer of its own because the cut erases whatever is under it; straight
  // on the canvas it would make a hole in the sky.
  cairo_push_group(cr);
  flatShape(cr, disc, c, softLine(c), 3);
  // The inner rim is stroked before the cut, which then removes the half of the line inside the
  // bite and leaves a thin edge. The clip to the disc keeps that line from appearing in the open
  // sky.
  clipped(cr, disc, [&] { strokeShape(cr, bite, softLine(c), 3); });
  // With DEST_OUT just the coverage of the shape counts, not its colour: opaque white removes what
  // is there completely.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  fillShape(cr, bite, kWhite);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void nightSky(cairo_t* cr) {
  const double ground = floorLine(5) - 40;
  // The sky has three colour stops, one more than wash takes, so the gradient is built by hand.
  // Cairo wants channels from 0 to 1, hence the division by 255.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, ground);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0x22 / 255.0, 0x24 / 255.0, 0x52 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 0.65, 0x4a / 255.0, 0x40 / 255.0, 0x86 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0x8a / 255.0, 0x68 / 255.0, 0xa8 / 255.0);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // A faint band of the milky way across the sky.
  cairo_save(cr);
  // Cairo applies the last transform to the points first: the round glow of radius 180 is
  // stretched to 612 by 90, then tilted by half a radian with its right end up, then moved into
  // place. Another order would skew or misplace the band.
  cairo_translate(cr, W / 2, H * 0.3);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 3.4, 0.5);
  glow(cr, 0, 0, 180, hex(0xd8c8ff), 0.22);
  cairo_restore(cr);
  Dice d(5);
  for (int k = 0; k < 140; ++k) {
    double x = d.range(0, W), y = d.range(0, ground - 60), r = d.range(0.8, 2.2);
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, r, r); }, kWhite, d.range(0.5, 1));
  }
  // Larger stars with a halo twice their size. Every third one is yellowish, 6 of the 18, and they
  // stay 160 above the ground line, clear of the houses' walls.
  for (int k = 0; k < 18; ++k) {
    double x = d.range(0, W), y = d.range(0, ground - 160), r = d.range(6, 13);
    glow(cr, x, y, r * 2, hex(0xfff3c4), 0.3);
    sparkle(cr, x, y, r, k % 3 ? kWhite : hex(0xfff3b0));
  }
  // Shooting star.
  strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 40, 120); cairo_line_to(c2, 150, 170); }, hex(0xd8d0ff), 2.5);
  sparkle(cr, 152, 171, 12, kWhite);
  crescent(cr, 410, 150, 58, hex(0xfff0b8));
  cloud(cr, 360, 240, 160, hex(0x8a7ab8), 0.6);
  cloud(cr, 110, ground - 170, 130, hex(0x7a6aa8), 0.45);

  // Hills, a little village at each side and a meadow in front.
  fillShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, 0, ground - 60); cairo_curve_to(c2, 140, ground - 140, 300, ground - 80, 380, ground - 50);
    cairo_curve_to(c2, 440, ground - 110, 500, ground - 120, W, ground - 90);
    cairo_line_to(c2, W, ground + 10); cairo_line_to(c2, 0, ground + 10); cairo_close_path(c2);
  }, hex(0x5a4a8a));
  // x is the left wall and `base` the foot of the house. The roof overhangs by 8 on both sides and
  // rises by 0.55 of the width. For house(10, ground - 20, 60, 60) the walls run from 10 to 70,
  // the ridge is at ground - 20 - 60 - 33 = ground - 113, and the window covers 31 to 49, centred.
  auto house = [&](double x, double base, double hw, double hh, Rgb wall) {
    flatShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, x, base - hh, hw, hh); }, wall, darker(wall, 0.3), 2.5);
    flatShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x - 8, base - hh); cairo_line_to(c2, x + hw / 2, base - hh - hw * 0.55); cairo_line_to(c2, x + hw + 8, base - hh); cairo_close_path(c2); }, darker(wall, 0.2), darker(wall, 0.35), 2.5);
    double wx = x + hw / 2 - 9, wy = base - hh * 0.65;
    glow(cr, wx + 9, wy + 9, 26, hex(0xffe08a), 0.5);
    flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, wx, wy, 18, 18, 4); }, hex(0xffe89a), darker(wall, 0.3), 2);
  };
  house(10, ground - 20, 60, 60, hex(0x6e5a9e));
  house(76, ground - 6, 44, 46, hex(0x7a64a8));
  house(440, ground - 16, 54, 64, hex(0x6e5a9e));
  house(496, ground - 4, 50, 48, hex(0x7a64a8));
  // The meadow comes after the houses and starts at ground - 14, so it covers the feet of the two
  // front ones, whose bases are at ground - 6 and ground - 4.
  wash(cr, 0, ground - 14, W, H - ground + 14, hex(0x4e4680), hex(0x3a3466));
  fillShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, 0, ground - 4); cairo_curve_to(c2, 180, ground - 30, 360, ground - 30, W, ground);
    cairo_line_to(c2, W, ground + 20); cairo_line_to(c2, 0, ground + 20); cairo_close_path(c2);
  }, hex(0x4e4680));
  for (int k = 0; k < 12; ++k) {  // fireflies at the sides
    double x = k % 2 ? d.range(10, 130) : d.range(410, 530), y = d.range(ground - 120, H - 30);
    glow(cr, x, y, 16, hex(0xfff3a0), 0.6);
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, 2.5, 2.5); }, hex(0xfffbe0));
  }
}

void candyClouds(cairo_t* cr) {
  wash(cr, 0, 0, W, H, hex(0xffd2ea), hex(0xd2ecff));
  // The bands are painted opaque into a group, and the 0.6 is applied once to the result. Fading
  // them one by one would show darker lines where neighbours overlap.
  cairo_push_group(cr);  // a soft rainbow, faded as one
  const int bands[] = {0, 5, 3, 2, 1, 4};  // pink, coral, yellow, green, blue, lilac
  for (int k = 0; k < 6; ++k)
    strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, W / 2, H * 0.5, 250 - k * 20, M_PI, 2 * M_PI); }, pastel(bands[k]), 20);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.6);
  // These two clouds sit just below the line where the rainbow ends, and cover its cut-off feet.
  cloud(cr, 40, H * 0.54, 200, kWhite);
  cloud(cr, 500, H * 0.54, 200, kWhite);
  cloud(cr, 90, 200, 200, kWhite, 0.6);
  cloud(cr, 460, 130, 170, kWhite, 0.7);
  cloud(cr, 300, 380, 110, hex(0xfff0f8), 0.7);
  Dice d(6);
  for (int k = 0; k < 14; ++k) {
    double x = d.range(10, W - 10), y = d.range(20, H * 0.7);
    if (k % 3 == 0)
      fillShape(cr, [&](cairo_t* c2) { heartPath(c2, x, y, d.range(8, 14)); }, hex(0xffb8d0), 0.8);
    else
      sparkle(cr, x, y, d.range(7, 14), kWhite, 0.9);
  }
  // A floor of big clouds to stand on.
  std::vector<Puff> floor;
  const double floorTop = floorLine(6) - 20;
  // Seven puffs with centres from 0 to 540 span the full width, and alternate ones are 24 lower
  // for an uneven top. The two broad ones added next fill the floor below them.
  for (int k = 0; k < 7; ++k) floor.push_back({k * 90.0, floorTop + 50 + (k % 2) * 24, 80, 60});
  floor.push_back({W / 2, floorTop + 170, W * 0.7, 90});
  floor.push_back({W / 2, H - 40, W, 260});
  puffy(cr, floor, hex(0xfff8fc), hex(0xe0b8d8), 3);
  for (int k = 0; k < 5; ++k)
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, 30 + k * 120, floorTop + 30 + (k % 2) * 24, 30, 12); }, kWhite, 0.9);
}

void sunsetField(cairo_t* cr) {
  const double horizon = floorLine(7) - 60;
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0xc8 / 255.0, 0xb0 / 255.0, 0xf0 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 0.5, 0xff / 255.0, 0xb8 / 255.0, 0xb0 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0xff / 255.0, 0xe4 / 255.0, 0xb8 / 255.0);
  cairo_set_source(cr, sky);
  // The sky stops 10 below the horizon, enough to reach under the field that is painted from the
  // horizon down.
  cairo_rectangle(cr, 0, 0, W, horizon + 10);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  glow(cr, 150, horizon - 60, 260, hex(0xfff0c0), 0.9);
  // The disc reaches horizon + 30, so the hills and the field painted later hide its lower part
  // and the sun seems to be setting.
  flatShape(cr, [&](cairo_t* c2) { cairo_arc(c2, 150, horizon - 40, 70, 0, 2 * M_PI); }, hex(0xffe6a0), softLine(hex(0xffc890)), 3);
  cloud(cr, 400, 200, 180, hex(0xffe0e8), 0.8);
  cloud(cr, 110, 300, 130, hex(0xfff0e8), 0.7);
  for (int k = 0; k < 3; ++k)
    strokeShape(cr, [&](cairo_t* c2) {
      double x = 330 + k * 40, y = 320 + (k % 2) * 16;
      cairo_move_to(c2, x - 10, y); cairo_curve_to(c2, x - 6, y - 7, x - 2, y - 7, x, y);
      cairo_curve_to(c2, x + 2, y - 7, x + 6, y - 7, x + 10, y);
    }, hex(0x9a7aa0), 2.5);
  // Two ranges of hills, the far one hazy lilac.
  fillShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, 0, horizon - 30); cairo_curve_to(c2, 160, horizon - 100, 300, horizon - 20, 400, horizon - 60);
    cairo_curve_to(c2, 460, horizon - 90, 500, horizon - 80, W, horizon - 60);
    cairo_line_to(c2, W, horizon + 20); cairo_line_to(c2, 0, horizon + 20); cairo_close_path(c2);
  }, hex(0xd8b0d0));
  wash(cr, 0, horizon, W, H - horizon, hex(0xc8e8a8), hex(0xa8dc94));
  fillShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, 0, horizon + 10); cairo_curve_to(c2, 200, horizon - 30, 360, horizon - 10, W, horizon + 20);
    cairo_line_to(c2, W, horizon + 40); cairo_line_to(c2, 0, horizon + 40); cairo_close_path(c2);
  }, hex(0xc8e8a8));
  // Rows of flowers: tiny in the distance, big at the front sides, the
  // middle left open.
  Dice d(7);
  for (int row = 0; row < 9; ++row) {
    // Squaring t crowds the far rows together: row 4 has t = 0.5 but is just a quarter of the way
    // down. From row 0 to row 8 the radius goes from 3 to 19, y from horizon + 30 to H - 10, and
    // the count from 18 to 10.
    double t = row / 8.0, y = horizon + 30 + t * t * (H - horizon - 40), r = 3 + t * 16;
    int count = 18 - row;
    for (int k = 0; k < count; ++k) {
      double x = d.range(0, W);
      // The gap opens from row 3 on (t = 0.375), which leaves the strip from 150 to 390 free for
      // the character. x is drawn before the test, so a skipped flower still uses up its number.
      if (t > 0.35 && x > 150 && x < 390) continue;
      Rgb petal = pastel(k * 3 + row);
      // Rows 0 to 2 have radii 3, 5 and 7 and get a plain dot; from row 3, with radius 9, there is
      // a stem and a full flower.
      if (r < 8)
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, r, r * 0.8); }, petal, 0.9);
      else {
        // The stem is drawn first so that the petals cover its upper end.
        strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x, y + r * 0.6); cairo_line_to(c2, x, y + r * 2.2); }, hex(0x78be72), 3);
        flower(cr, x, y, r, petal, 2 + t);
      }
    }
  }
  // A little fence at the right.
  Rgb fence = hex(0xfff0e0);
  for (int k = 0; k < 4; ++k)
    flatShape(cr, [&](cairo_t* c2) {
      double x = 420 + k * 34;
      cairo_move_to(c2, x, horizon + 110); cairo_line_to(c2, x, horizon + 40); cairo_line_to(c2, x + 8, horizon + 30);
      cairo_line_to(c2, x + 16, horizon + 40); cairo_line_to(c2, x + 16, horizon + 110); cairo_close_path(c2);
    }, fence, softLine(fence), 2.5);
  // The rail comes after the four pickets and crosses in front of them.
  flatShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 410, horizon + 60, 140, 10); }, fence, softLine(fence), 2.5);
}

void mintDots(cairo_t* cr) {
  wash(cr, 0, 0, W, H, hex(0xe0fff2), hex(0xc4efe6));
  // A sweep leans 0.6 * H = 576 to the right on its way up, so k starts below zero: the one that
  // leaves the bottom at -480 arrives at the top at 96, inside the picture.
  for (int k = -4; k < 10; ++k)  // soft diagonal sweeps
    fillShape(cr, [&](cairo_t* c2) {
      double x = k * 120;
      cairo_move_to(c2, x, H); cairo_line_to(c2, x + 50, H); cairo_line_to(c2, x + 50 + H * 0.6, 0); cairo_line_to(c2, x + H * 0.6, 0);
      cairo_close_path(c2);
    }, kWhite, 0.16);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 11; ++x) {
      // Odd rows move by 25, half a step, so the dots of one row sit between those of the next.
      double cx = 25 + x * 50 + (y % 2) * 25, cy = 25 + y * 50;
      // Picks one cell in seven along a row, and y * 3 moves the choice from row to row: x = 0 and
      // 7 in row 0, x = 4 in row 1, x = 1 and 8 in row 2. The clovers so don't line up in columns.
      if ((x + y * 3) % 7 == 0) {
        // Four-leaf clovers among the dots: hearts pointing at the middle.
        for (int k = 0; k < 4; ++k) {
          // The origin is moved to the middle of the cell before the quarter turn, so one heart
          // drawn just above the origin makes the four leaves. Without the restore, the moves and
          // turns would add up from leaf to leaf.
          cairo_save(cr);
          cairo_translate(cr, cx, cy);
          cairo_rotate(cr, k * M_PI / 2);
          fillShape(cr, [](cairo_t* c2) { heartPath(c2, 0, -7.5, 8); }, hex(0x9adcc0));
          cairo_restore(cr);
        }
      } else {
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx, cy, (x + y) % 3 ? 6 : 9, (x + y) % 3 ? 6 : 9); }, kWhite, 0.8);
      }
    }
  // Scalloped lace along the top and the bottom.
  for (double ry : {0.0, H}) {
    auto lace = [&](cairo_t* c2) {
      // Circles of radius 30 at a step of 45 overlap, and with their centres on the canvas edge
      // half of each shows as a scallop.
      for (double x = 0; x <= W; x += 45) ellipsePath(c2, x, ry, 30, 30);
    };
    // The stroke must come before the fill: the white then hides the arcs inside the overlaps and
    // the inner half of the line, and just the scalloped outer edge remains.
    strokeShape(cr, lace, hex(0x9adcc0), 5);
    fillShape(cr, lace, kWhite);
  }
}

void starryLilac(cairo_t* cr) {
  wash(cr, 0, 0, W, H, hex(0xe4d6ff), hex(0xffdcee));
  Dice d(9);
  for (int k = 0; k < 16; ++k)  // out-of-focus light
    glow(cr, d.range(0, W), d.range(0, H), d.range(30, 80), kWhite, 0.45);
  for (int k = 0; k < 26; ++k) {
    double x = d.range(10, W - 10), y = d.range(10, H - 10), r = d.range(9, 18);
    // One star in four is yellowish, 7 of the 26, starting with the first.
    Rgb c = k % 4 ? kWhite : hex(0xfff0a8);
    flatShape(cr, [&](cairo_t* c2) { starPath(c2, x, y, r, r * 0.48, 5, d.range(-0.3, 0.3)); }, c, hex(0xc8a8e8), 2.5);
  }
  for (int k = 0; k < 30; ++k) sparkle(cr, d.range(0, W), d.range(0, H), d.range(4, 9), kWhite, 0.9);
  crescent(cr, 440, 110, 42, hex(0xfff4c8));
  // A garland of pennants across the top.
  strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, 0, 190); cairo_curve_to(c2, 180, 260, 360, 260, W, 190); }, hex(0xb89ad8), 4);
  for (int k = 0; k < 9; ++k) {
    // The sine stays close to the string without solving its curve: at x = 270 it gives 190 + 54 =
    // 244 and the string is at 242.5; at x = 30 it gives about 199 against 201. Changing the
    // string's control points means changing the 60 * 0.9 as well.
    double x = 30 + k * 60, y = 190 + 60 * std::sin(M_PI * x / W) * 0.9;
    flatShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x - 22, y); cairo_line_to(c2, x + 22, y); cairo_line_to(c2, x, y + 50); cairo_close_path(c2); },
              k % 2 ? hex(0xffd6ea) : hex(0xd9c8ff), hex(0xa68ad0), 3);
  }
}

void drawBackground(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  // The position in this table is the background's number, and scenes with a floor pass that same
  // number to floorLine (beach is at 4 and asks for row 4). Moving a scene means changing its call
  // too, or the feet no longer match the floor. A new scene also changes the 10 in the modulo and
  // in drawBackgrounds.
  void (*const scenes[])(cairo_t*) = {bedroom, park,       classroom,   heartPattern, beach,
                                      nightSky, candyClouds, sunsetField, mintDots,     starryLilac};
  scenes[i % 10](cr);
}

}  // namespace

void drawBackgrounds(SpriteWriter& out) {
  out.addSet("Sprites/fondo", "fondo", 10, kBackgroundW, kBackgroundH, drawBackground);
  // This canvas hides the function of the same name inside the block, which is why the call below
  // has to be written art::wash.
  Canvas wash(kBackgroundW, kBackgroundH);
  art::wash(wash.cr(), 0, 0, kBackgroundW, kBackgroundH, hex(0xfdf0ff), hex(0xe0f0ff));
  out.add("", "fondo1", wash);
}

}  // namespace quilmera::art
