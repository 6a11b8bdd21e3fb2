// Face parts on the shared canvas: eyes ("ojos") with their paired pupils
// ("pupila", tinted), eyebrows ("cejas", tinted), mouths ("boca") and cheek
// marks ("cachetes"). Eyes and pupils come from one style table so pupil i
// always fits eye i.
#include "figure.h"
#include "parts.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <functional>
#include <vector>

namespace quilmera::art {
namespace {

using namespace figure;

// ---------------------------------------------------------------- eyes --

enum class Closed { No, Happy, Calm, WinkRight };
// Round and Sparkle share the plain oval at the end of pupilShape, and Sparkle gets an extra star
// glint in openPupil. Tiny and Spiral are drawn by openPupil itself and do not go through
// pupilShape. None appears only in rows whose two eyes are both shut, so no iris is wanted there.
enum class Pupil { Round, Star, Heart, Sparkle, Tiny, Slit, Spiral, Flower, Diamond, None };

// One row describes the eye on the left of the canvas, whose outer corner has the smaller x; the
// pair functions mirror it for the other side. A shut eye reads only the width and the number of
// flicks, which is why the Happy and Calm rows leave lids, tilt and iris at zero. A WinkRight row
// needs every field, because its left eye is still drawn open.
struct EyeStyle {
  double w, h;       // size of the opening
  double topK, botK; // roundness of the upper and lower lids
  double tilt;       // outer corner lower (+) or higher (-)
  int flicks;        // lashes at the outer corner
  bool lowerLash;
  Closed closed;
  Pupil pupil;
  // Scales the iris in openPupil, except for Tiny, where a fixed radius replaces it and the value
  // in the row has no effect.
  double iris;       // iris size relative to the opening
  // Rows are filled by position, so a row that wants the liner must also spell out tears, as in
  // "false, true", while a row that wants neither can stop after the iris.
  bool tears = false;
  bool liner = false;  // winged liner (second set)
};

// The row index is the option index for both the eye sprites and the pupil sprites. Add new rows
// at the end: inserting or reordering rows renumbers every later option in both sets at once.
const EyeStyle kEyes[] = {
    {74, 80, 0.62, 0.55, 0, 1, false, Closed::No, Pupil::Round, 0.72},
    {64, 92, 0.66, 0.6, 0, 1, false, Closed::No, Pupil::Round, 0.74},
    {86, 64, 0.5, 0.42, -14, 2, false, Closed::No, Pupil::Round, 0.7},
    {80, 70, 0.55, 0.5, 12, 1, true, Closed::No, Pupil::Round, 0.75},
    {82, 56, 0.22, 0.55, 4, 1, false, Closed::No, Pupil::Round, 0.8},
    {86, 90, 0.64, 0.58, 0, 2, true, Closed::No, Pupil::Sparkle, 0.72},
    {78, 60, 0, 0, 0, 2, false, Closed::Happy, Pupil::None, 0},
    {80, 82, 0.62, 0.55, 0, 2, false, Closed::WinkRight, Pupil::Round, 0.72},
    {84, 46, 0.32, 0.4, -4, 1, false, Closed::No, Pupil::Round, 0.9},
    {82, 92, 0.66, 0.6, -2, 3, true, Closed::No, Pupil::Round, 0.74},
    {56, 60, 0.62, 0.6, 0, 0, false, Closed::No, Pupil::Round, 0.9},
    {76, 80, 0.6, 0.55, 6, 1, true, Closed::No, Pupil::Round, 0.72, true},
    {80, 84, 0.62, 0.56, 0, 2, false, Closed::No, Pupil::Heart, 0.74},
    {68, 94, 0.7, 0.5, 10, 3, true, Closed::No, Pupil::Star, 0.8},
    {84, 62, 0.2, 0.55, -18, 1, false, Closed::No, Pupil::Round, 0.78},
    {80, 88, 0.66, 0.62, 0, 1, true, Closed::No, Pupil::Tiny, 0.3},
    {82, 76, 0.56, 0.5, -8, 2, false, Closed::No, Pupil::Slit, 0.76},
    {78, 60, 0, 0, 0, 3, false, Closed::Calm, Pupil::None, 0},
    // Added looks: rounder, sleepier, sharper and starrier shapes.
    {96, 100, 0.7, 0.64, 0, 2, true, Closed::No, Pupil::Round, 0.7},
    {70, 56, 0.5, 0.5, 20, 1, false, Closed::No, Pupil::Round, 0.8},
    {92, 52, 0.18, 0.62, -10, 2, true, Closed::No, Pupil::Round, 0.86},
    {60, 76, 0.68, 0.5, 0, 0, true, Closed::No, Pupil::Heart, 0.8},
    {88, 74, 0.58, 0.32, -16, 3, false, Closed::No, Pupil::Slit, 0.7, false, true},
    {74, 96, 0.72, 0.62, 6, 2, true, Closed::No, Pupil::Flower, 0.78},
    {86, 58, 0.42, 0.46, 8, 3, true, Closed::No, Pupil::Diamond, 0.76, true},
    {66, 66, 0.6, 0.6, -6, 0, false, Closed::No, Pupil::Spiral, 0.86},
    {90, 84, 0.6, 0.52, 14, 1, false, Closed::No, Pupil::Sparkle, 0.74, false, true},
    {78, 42, 0.26, 0.3, 0, 2, false, Closed::No, Pupil::Round, 0.96},
    {82, 70, 0.5, 0.58, -22, 2, true, Closed::No, Pupil::Star, 0.74},
    {100, 70, 0.46, 0.5, 4, 4, true, Closed::No, Pupil::Round, 0.66},
    {72, 86, 0.7, 0.48, -4, 1, false, Closed::No, Pupil::Tiny, 0.3, true},
    {84, 60, 0, 0, 0, 1, false, Closed::Happy, Pupil::None, 0},
    {94, 62, 0, 0, 0, 4, false, Closed::Calm, Pupil::None, 0},
    {70, 88, 0.64, 0.6, 0, 3, true, Closed::WinkRight, Pupil::Heart, 0.78},
    {88, 66, 0.3, 0.6, 18, 0, false, Closed::No, Pupil::Round, 0.84},
    {62, 100, 0.74, 0.66, -8, 2, true, Closed::No, Pupil::Sparkle, 0.76},
    {98, 54, 0.34, 0.42, -20, 3, false, Closed::No, Pupil::Slit, 0.8, false, true},
    {76, 76, 0.6, 0.6, 0, 1, true, Closed::No, Pupil::Diamond, 0.9},
    {58, 48, 0.56, 0.56, 0, 0, false, Closed::No, Pupil::Round, 0.94},
    {92, 96, 0.68, 0.56, -12, 4, true, Closed::No, Pupil::Flower, 0.72, false, true},
    {80, 64, 0.52, 0.22, 10, 2, false, Closed::No, Pupil::Star, 0.78},
    {86, 80, 0.62, 0.58, 0, 2, true, Closed::WinkRight, Pupil::Sparkle, 0.76, false, true},
    {68, 70, 0.62, 0.5, 24, 2, true, Closed::No, Pupil::Round, 0.72, true},
    {96, 82, 0.56, 0.5, -2, 0, true, Closed::No, Pupil::Spiral, 0.8},
    {74, 52, 0.4, 0.6, -14, 1, true, Closed::No, Pupil::Heart, 0.84},
    {84, 100, 0.76, 0.58, 2, 3, false, Closed::No, Pupil::Tiny, 0.3},
    {100, 88, 0.64, 0.6, 8, 2, false, Closed::No, Pupil::Diamond, 0.7, true, true},
    {64, 58, 0.3, 0.58, 6, 3, true, Closed::No, Pupil::Slit, 0.86},
};
// Taken from the table, so a new row is exported without touching a count. The table now gives 48,
// the least that the assertion in drawFace accepts.
constexpr int kEyeCount = sizeof(kEyes) / sizeof(kEyes[0]);

// Same row format as the main table, but exported as a separate pair of sets with its own
// numbering from 0.
const EyeStyle kEyesCompra[] = {
    {86, 90, 0.64, 0.58, -6, 3, true, Closed::No, Pupil::Sparkle, 0.76, false, true},
    {84, 88, 0.64, 0.58, 0, 3, true, Closed::No, Pupil::Heart, 0.82, false, true},
    {80, 86, 0.64, 0.58, 0, 2, true, Closed::No, Pupil::Flower, 0.78},
    {80, 84, 0.64, 0.58, 0, 1, false, Closed::No, Pupil::Spiral, 0.82},
    {84, 84, 0.6, 0.56, -10, 3, true, Closed::No, Pupil::Diamond, 0.78, false, true},
    {90, 96, 0.68, 0.62, 2, 3, true, Closed::No, Pupil::Star, 0.8, true},
};
constexpr int kEyeCompraCount = sizeof(kEyesCompra) / sizeof(kEyesCompra[0]);

struct EyeGeo {
  double cx, cy, ox, oy, ix, iy;  // centre, outer corner, inner corner
};

// Turns a style into fixed points around the eye centre. Tilt is shared unevenly between the
// corners: with w 86 and tilt -14 the outer corner lies 43 to the left and 8.4 above the centre,
// the inner corner 43 to the right and 5.6 below it. openEye and openPupil both start from this
// result, which keeps the iris inside the opening drawn for the same row.
EyeGeo geometry(const EyeStyle& s) {
  double cx = kEyeX, cy = kEyeY;
  return {cx, cy, cx - s.w / 2, cy + s.tilt * 0.6, cx + s.w / 2, cy - s.tilt * 0.4};
}

// Draws the lid as one curve from the outer to the inner corner. It begins with its own move, so
// it can be stroked alone as the lash line or serve as the first half of openingPath. The control
// points sit well above the visible lid, since a curve with level ends reaches only three quarters
// of their mean height: h 80 and topK 0.62 put them about 56 up and the lid about 42 up.
void upperLid(cairo_t* cr, const EyeStyle& s, const EyeGeo& g) {
  cairo_move_to(cr, g.ox, g.oy);
  cairo_curve_to(cr, g.ox + s.w * 0.08, g.cy - s.h * s.topK * 1.15, g.ix - s.w * 0.14,
                 g.cy - s.h * s.topK * 1.1, g.ix, g.iy);
}

// Closes the eye by running the upper lid to the inner corner and a second curve back to the outer
// one. The factors make the height come out near h: for h 80, topK 0.62 and botK 0.55 the upper
// lid rises about 42 and the lower one drops about 38. The same path serves as the white's fill
// and as the clip for the shadow and the iris, so a change here moves them together.
void openingPath(cairo_t* cr, const EyeStyle& s, const EyeGeo& g) {
  cairo_new_sub_path(cr);
  upperLid(cr, s, g);
  cairo_curve_to(cr, g.ix + 2, g.cy + s.h * s.botK * 1.1, g.ox + s.w * 0.1,
                 g.cy + s.h * s.botK * 1.2, g.ox, g.oy);
  cairo_close_path(cr);
}

// Draws a shut eye as a single thick curve with lashes at the outer end. When happy, the middle
// bows up to 17 above cy from ends 10 below it; otherwise it sags to 12 below cy from ends 6 above
// it. Height, lids, tilt and iris play no part.
void closedEye(cairo_t* cr, const EyeStyle& s, bool happy) {
  double cx = kEyeX, cy = kEyeY + 8;
  strokeShape(cr, [&](cairo_t* c2) {
    if (happy) {
      cairo_move_to(c2, cx - s.w / 2, cy + 10);
      cairo_curve_to(c2, cx - s.w / 4, cy - 26, cx + s.w / 4, cy - 26, cx + s.w / 2, cy + 10);
    } else {
      cairo_move_to(c2, cx - s.w / 2, cy - 6);
      cairo_curve_to(c2, cx - s.w / 4, cy + 18, cx + s.w / 4, cy + 18, cx + s.w / 2, cy - 6);
    }
  }, kLashes, 7);
  for (int f = 0; f < s.flicks; ++f)
    strokeShape(cr, [&](cairo_t* c2) {
      // Each further lash starts 9 closer to the nose. On the happy arch it also starts 8 higher,
      // to climb with the curve; on the calm one it starts 5 lower, to follow it down.
      double x = cx - s.w / 2 + 4 + f * 9, y = happy ? cy + 4 - f * 8 : cy + 2 + f * 5;
      cairo_move_to(c2, x, y);
      cairo_line_to(c2, x - 12, y + (happy ? 6 : 10));
    }, kLashes, 4);
}

// Declared ahead because openEye draws the iris as part of the eye, while the pupil layer further
// down uses the same function.
void openPupil(cairo_t* cr, const EyeStyle& s);

// Paints from back to front: white, lid shadow, iris, lower lid, upper lid, lashes, tear. The
// upper lid must come after the iris and the white, because half of its stroke lies inside the
// opening and would be covered by them.
void openEye(cairo_t* cr, const EyeStyle& s) {
  EyeGeo g = geometry(s);
  auto opening = [&](cairo_t* c2) { openingPath(c2, s, g); };
  fillShape(cr, opening, kSclera);
  clipped(cr, opening, [&] {  // lid shadow on the white
    // The shadow fades from 0.45 opacity above the eye to nothing just below its centre. A cairo
    // gradient carries its end colours on past both ends, so painting the whole clip leaves the
    // lower part of the white unchanged.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, g.cy - s.h * 0.6, 0, g.cy + s.h * 0.1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.5, 0.7, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.5, 0.7, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // cairo_set_source holds its own reference to the pattern, so this releases only the one
    // obtained by creating it.
    cairo_pattern_destroy(p);
  });
  // The iris, untinted, under the pupil layer: the eye alone (an option's
  // picture) shows its iris and lashes; on the figure the pupils cover it.
  if (s.pupil != Pupil::None) openPupil(cr, s);
  strokeShape(cr, [&](cairo_t* c2) {  // lower lid, following the opening
    // The stroke starts short of the inner corner and stops short of the outer one, so the lower
    // lid reads as a lighter accent and not as a closed outline.
    cairo_move_to(c2, g.ix - s.w * 0.08, g.cy + s.h * s.botK * 0.55);
    cairo_curve_to(c2, g.ix - s.w * 0.2, g.cy + s.h * s.botK * 1.0, g.ox + s.w * 0.3,
                   g.cy + s.h * s.botK * 1.05, g.ox + s.w * 0.14, g.cy + s.h * s.botK * 0.6);
  }, mix(kLashes, kWhite, 0.3), s.lowerLash ? 3.2 : 2.2);
  // These two widths must stay equal to the ones at the end of openPupil, which erases exactly
  // this stroke from the iris. If they differ, the pupil layer either covers part of the lash line
  // or leaves a gap beside it.
  strokeShape(cr, [&](cairo_t* c2) { upperLid(c2, s, g); }, kLashes, s.liner ? 11 : 8.5);
  for (int f = 0; f < s.flicks; ++f) {
    fillShape(cr, [&](cairo_t* c2) {
      // Every lash is a filled triangle whose base moves 9 inwards and 10 upwards along the lid
      // with each step. The tip flattens as it goes: it is 10 above y for the first lash, 6 for
      // the second, 2 for the third and 2 below y for a fourth. The liner lengthens each tip by 8.
      double x = g.ox + 3 + f * 9, y = g.oy - 4 - f * 10;
      cairo_move_to(c2, x, y - 4);
      cairo_line_to(c2, x - 16 - (s.liner ? 8 : 0), y - 10 + f * 4);
      cairo_line_to(c2, x + 4, y + 5);
      cairo_close_path(c2);
    }, kLashes);
  }
  if (s.tears)
    flatShape(cr, [&](cairo_t* c2) {
      // Hangs the drop under the outer part of the lower lid, following the style's own depth: h
      // 80 and botK 0.55 put its top 46 below the eye centre, while the lid reaches about 38.
      double x = g.ox + 18, y = g.cy + s.h * s.botK + 14;
      cairo_move_to(c2, x, y - 12);
      cairo_curve_to(c2, x + 10, y, x + 6, y + 10, x, y + 10);
      cairo_curve_to(c2, x - 6, y + 10, x - 10, y, x, y - 12);
      cairo_close_path(c2);
    }, hex(0xbfe6ff), hex(0x6aa8d8), 2.5);
}

// Draws the eye as tabled, then its mirror image across the middle of the face. Happy and Calm
// shut both eyes, while WinkRight passes true only for the mirrored one.
void drawEyePair(cairo_t* cr, const EyeStyle& s) {
  auto one = [&](bool closed) {
    if (closed || s.closed == Closed::Happy || s.closed == Closed::Calm)
      closedEye(cr, s, s.closed != Closed::Calm);
    else
      openEye(cr, s);
  };
  one(false);
  mirrored(cr, kMidX, [&] { one(s.closed == Closed::WinkRight); });
}

// Adds the outline for one pupil to the current path without painting it. openPupil calls it twice
// for the fancy shapes, once large and dark and once smaller and light, so each shape must scale
// purely with r around its centre.
void pupilShape(cairo_t* cr, Pupil kind, double x, double y, double r) {
  switch (kind) {
    case Pupil::Star: starPath(cr, x, y, r * 1.15, r * 0.5, 5); break;
    case Pupil::Heart: heartPath(cr, x, y + r * 0.1, r); break;
    case Pupil::Slit: ellipsePath(cr, x, y, r * 0.28, r * 1.1); break;
    // Four points with a short inner radius give the diamond its pinched sides; raising the 0.35
    // makes it blunter.
    case Pupil::Diamond: starPath(cr, x, y, r * 1.1, r * 0.35, 4); break;
    case Pupil::Flower:
      for (int p = 0; p < 5; ++p) {
        double a = p * 2 * M_PI / 5;
        // Five discs of radius 0.42 r sit 0.5 r from the centre, close enough to overlap their
        // neighbours and read as one flower.
        ellipsePath(cr, x + r * 0.5 * std::cos(a), y + r * 0.5 * std::sin(a), r * 0.42, r * 0.42);
      }
      break;
    default: ellipsePath(cr, x, y, r * 0.55, r * 0.62);
  }
}

// Paints one iris with its pupil and glints, cut to the eye opening. It runs both inside openEye
// and alone for the pupil sprites, so it must work on a bare canvas and may not rely on anything
// the eye has drawn. The iris is built in greys because the pupil layer is tinted later and should
// not bring a hue of its own.
void openPupil(cairo_t* cr, const EyeStyle& s) {
  EyeGeo g = geometry(s);
  auto opening = [&](cairo_t* c2) { openingPath(c2, s, g); };
  // The vertical factor is a little larger, which makes the iris slightly tall. For w 74, h 80 and
  // iris 0.72 the radii are about 26.6 and 32.3.
  double rx = s.w * s.iris * 0.5, ry = s.h * s.iris * 0.56;
  if (s.pupil == Pupil::Tiny) rx = ry = 10;
  // Moves the iris 4 towards the nose and a little down, so the two eyes converge slightly and the
  // upper lid cuts more of the iris than the lower one does.
  double ix = g.cx + 4, iy = g.cy + s.h * 0.06;
  clipped(cr, opening, [&] {
    // Everything up to the matching pop is drawn on a separate transparent layer. The erasing step
    // at the end then removes only iris paint; without the group it would also cut through the
    // white already on the canvas when openEye calls this.
    cairo_push_group(cr);
    auto iris = [&](cairo_t* c2) { ellipsePath(c2, ix, iy, rx, ry); };
    // The current path is not part of cairo's saved state, so any leftover outline has to be
    // dropped before the iris is filled.
    cairo_new_path(cr);
    iris(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, iy - ry, 0, iy + ry);
    // Dark at the top and nearly white at the bottom, which suggests the lid's shade and light
    // gathering low in the iris while staying neutral for the tint.
    cairo_pattern_add_color_stop_rgb(p, 0, 0.5, 0.5, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.78, 0.78, 0.78);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.97, 0.97, 0.97);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    strokeShape(cr, iris, hex(0x5c5c5c), 3);
    // Details inside the iris are sized by the smaller radius, so pupils and glints keep their
    // shape in wide, narrow eyes instead of stretching with them.
    double r = std::min(rx, ry);
    if (s.pupil == Pupil::Spiral) {
      strokeShape(cr, [&](cairo_t* c2) {
        // Two and a half turns, with the radius growing evenly from 0 to 0.85 of the iris. The
        // first cairo_line_to acts as a move because there is no current point yet, so the loop
        // needs no special first step.
        for (double a = 0; a < 5 * M_PI; a += 0.15) {
          double k = a / (5 * M_PI);
          cairo_line_to(c2, ix + rx * 0.85 * k * std::cos(a), iy + ry * 0.85 * k * std::sin(a));
        }
      }, hex(0x4a4a4a), 3.5);
    } else if (s.pupil != Pupil::Tiny) {
      fillShape(cr, [&](cairo_t* c2) { pupilShape(c2, s.pupil, ix, iy + 2, r * 0.8); },
                hex(0x3e3e3e));
      // Every shape but the round one and the slit gets a light core at about half the size of the
      // dark one. Sparkle passes this test too, so its oval pupil has a light middle.
      if (s.pupil != Pupil::Round && s.pupil != Pupil::Slit)
        fillShape(cr, [&](cairo_t* c2) { pupilShape(c2, s.pupil, ix, iy + 2, r * 0.42); },
                  hex(0xf6f6f6));
    } else {
      // With the iris fixed at radius 10, Tiny is simply a dot half as wide as the iris.
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, ix, iy, 5, 5); }, hex(0x3e3e3e));
    }
    // Glints: a big one high on the outer side, a small one low on the inner.
    fillShape(cr, [&](cairo_t* c2) {
      ellipsePath(c2, ix - rx * 0.35, iy - ry * 0.4, r * 0.3, r * 0.36);
      ellipsePath(c2, ix + rx * 0.38, iy + ry * 0.35, r * 0.12, r * 0.12);
    }, kWhite);
    if (s.pupil == Pupil::Sparkle)
      fillShape(cr, [&](cairo_t* c2) { starPath(c2, ix + rx * 0.3, iy - ry * 0.2, r * 0.3, r * 0.07, 4); },
                kWhite);
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, ix, iy + ry * 0.7, rx * 0.6, ry * 0.22); },
              kWhite, 0.45);
    // Keep the lash line drawn by the eye visible over the iris.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    strokeShape(cr, [&](cairo_t* c2) { upperLid(c2, s, g); }, kLashes, s.liner ? 11 : 8.5);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  });
}

// Draws the pupil layer for the same row as drawEyePair and must agree with it about which eyes
// are open. Rows with both eyes shut give an empty picture, which still holds its place so that
// the numbering of the two sets stays aligned.
void drawPupilPair(cairo_t* cr, const EyeStyle& s) {
  if (s.closed == Closed::Happy || s.closed == Closed::Calm) return;  // nothing shows
  openPupil(cr, s);
  // In a wink the mirrored eye is the shut one, so only the left pupil is drawn.
  if (s.closed != Closed::WinkRight) mirrored(cr, kMidX, [&] { openPupil(cr, s); });
}

// ------------------------------------------------------------ eyebrows --

struct BrowStyle {
  // Lift is added to y, which grows downwards, so a negative value raises the brow: -16 puts it 16
  // higher. Arch is the height of the bow at its middle. Tilt also raises the outer end by 0.4 of
  // its value, so a tilt of 12 drops the inner end by 12 and raises the outer one by 4.8.
  double length, thick, arch, tilt, lift;  // tilt > 0 lowers the inner end
  int kind;  // 0 tapered, 1 block, 2 dot, 3 wavy, 4 doubled thin line, 5 peaked
  // Works the other way round from the lift field: drawBrows negates it, so 14 raises the mirrored
  // brow by 14 and -10 lowers it by 10.
  double asym = 0;                          // extra lift of the right brow
};

// The row index is the option index, so new rows belong at the end. There are 36 rows now, and
// drawFace refuses to compile if they fall below the number of base options.
const BrowStyle kBrows[] = {
    {62, 9, 10, 0, 0, 0},    {66, 5, 2, 0, 0, 0},     {64, 14, 12, 0, 0, 0},
    {60, 11, 2, 12, 4, 0},   {60, 9, 4, -12, 0, 0},   {18, 12, 0, 0, 0, 2},
    {70, 6, 18, 0, -6, 0},   {62, 13, 0, 2, 0, 1},    {60, 8, 12, 0, -16, 0},
    {36, 12, 6, 0, 0, 1},    {60, 8, 8, -2, 0, 0},    {74, 4, 8, 0, -2, 0},
    {64, 8, 4, 0, 0, 3},     {52, 16, 4, 0, 2, 1},    {58, 13, 4, 8, 4, 0},
    {60, 8, 2, -8, 8, 0},    {60, 9, 9, 0, 0, 0, 14}, {12, 10, 0, 0, -4, 2},
    // Added looks: peaked, doubled and more shapes of the kinds above.
    {64, 10, 16, 0, 0, 5},   {58, 8, 10, 6, -6, 5},   {70, 12, 22, -4, -10, 5},
    {62, 5, 6, 0, 0, 4},     {54, 6, 2, 8, 4, 4},     {68, 4, 14, -6, -8, 4},
    {26, 16, 0, 0, 2, 2},    {30, 8, 0, 0, -12, 2},   {80, 7, 10, 4, -4, 0},
    {48, 18, 2, 0, 4, 1},    {72, 10, 0, 14, 6, 1},   {66, 9, 14, -10, -4, 3},
    {44, 10, 4, 16, 10, 0},  {76, 14, 6, 0, -8, 0},   {56, 12, 8, 0, 0, 3, 12},
    {62, 7, 20, 0, -14, 0},  {40, 6, 2, -14, -2, 1},  {64, 11, 12, 4, 2, 5, -10},
};
constexpr int kBrowCount = sizeof(kBrows) / sizeof(kBrows[0]);

// Builds the left brow as a filled outline by sampling a centre line from the inner end to the
// outer end and offsetting it up and down by half the local thickness. The lift argument is an
// extra offset on top of the style's own, used only for lopsided pairs.
void browPath(cairo_t* cr, const BrowStyle& b, double lift) {
  double innerX = kEyeX + 30, outerX = innerX - b.length;
  double innerY = kBrowY + b.tilt - b.lift * 0 + lift, outerY = kBrowY - b.tilt * 0.4 + lift;
  innerY += b.lift;
  outerY += b.lift;
  if (b.kind == 2) {
    // A dot uses only length, thickness and lift; arch and tilt are ignored. Length 18 and
    // thickness 12 give radii of 12.6 and 7.2.
    ellipsePath(cr, kEyeX + 8, kBrowY + b.lift + lift, b.length * 0.7, b.thick * 0.6);
    return;
  }
  const int n = 24;
  std::vector<std::pair<double, double>> top, bottom;
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    double x = innerX + (outerX - innerX) * t;
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the arch is the exact rise at
    // the centre and the ends stay where the tilt put them.
    double y = innerY + (outerY - innerY) * t - b.arch * 4 * t * (1 - t);
    // One and a half waves that are zero at both ends, laid over the arch already computed.
    if (b.kind == 3) y += 2.5 * std::sin(t * 3 * M_PI);
    // Replaces the arch with two straight slopes that meet at t = 0.4, nearer the nose than the
    // middle. For arch 16 the peak rises 25.6, the outer end stays put and the inner end rises
    // about 8.5, because the shorter slope does not come down to zero.
    if (b.kind == 5) y = innerY + (outerY - innerY) * t - b.arch * 1.6 * (1 - std::abs(2 * t - 0.8) / 1.2);
    // A block keeps its thickness throughout. The others thin out with the square of t, slowly at
    // first and then faster, down to a quarter at the outer end: 9 becomes 2.25.
    double w = b.kind == 1 ? b.thick : b.thick * (1.0 - 0.75 * t * t);
    top.emplace_back(x, y - w / 2);
    bottom.emplace_back(x, y + w / 2);
  }
  // A doubled brow is two thin strokes, one above the other.
  for (double shift : b.kind == 4 ? std::vector<double>{-b.thick * 1.1, b.thick * 1.1} : std::vector<double>{0}) {
    // Starts a separate outline for each pass, so the two strokes of a doubled brow are not
    // joined. For thickness 5 they are shifted 5.5 up and 5.5 down, 11 apart, which leaves a clear
    // gap between them.
    cairo_new_sub_path(cr);
    for (auto [x, y] : top) cairo_line_to(cr, x, y + shift);
    // Goes back along the lower edge from the outer end to the inner one. Taking it in the same
    // direction as the upper edge would make the outline cross itself.
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) cairo_line_to(cr, it->first, it->second + shift);
    cairo_close_path(cr);
  }
}

void drawBrows(cairo_t* cr, const BrowStyle& b) {
  // Mid grey with a deep line: tinted with the hair colour they read a shade
  // darker than the hair, on light and dark hair alike.
  Rgb fill = hex(0x8c8c8c), line = hex(0x444444);
  flatShape(cr, [&](cairo_t* c2) { browPath(c2, b, 0); }, fill, line, 3);
  // The mirrored brow is built afresh and not copied, because asym may give it a different height.
  mirrored(cr, kMidX, [&] {
    flatShape(cr, [&](cairo_t* c2) { browPath(c2, b, -b.asym); }, fill, line, 3);
  });
}

// -------------------------------------------------------------- mouths --

void mouthShape(cairo_t* cr, int kind, double s) {
  double x = kMidX, y = kMouthY;
  // Line width follows the square root of the size, so small mouths do not become too faint: at
  // half size a width of 4 becomes about 2.8 and not 2.
  auto line = [&](const Shape& sh, double w = 4) { strokeShape(cr, sh, kInk, w * std::sqrt(s)); };
  // Fills the opening, draws tongue and teeth clipped to it, and outlines it last so the line
  // covers their cut edges. The teeth are a plain band wider than the mouth; the clip gives them
  // the shape of the upper lip.
  auto openMouth = [&](const Shape& sh, bool tongue, bool teeth) {
    fillShape(cr, sh, kMouthInside);
    clipped(cr, sh, [&] {
      if (tongue)
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 2 * s, y + 16 * s, 15 * s, 10 * s); },
                  kTongue);
      if (teeth)
        fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, x - 40 * s, y - 12 * s, 80 * s, 8 * s); },
                  kWhite);
    });
    line(sh, 3.5);
  };
  switch (kind) {
    case 0:  // small smile
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 14 * s, y - 2 * s);
        cairo_curve_to(c2, x - 6 * s, y + 8 * s, x + 6 * s, y + 8 * s, x + 14 * s, y - 2 * s);
      });
      break;
    case 1:  // cat mouth
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 20 * s, y - 4 * s);
        cairo_curve_to(c2, x - 16 * s, y + 8 * s, x - 4 * s, y + 8 * s, x, y - 2 * s);
        cairo_curve_to(c2, x + 4 * s, y + 8 * s, x + 16 * s, y + 8 * s, x + 20 * s, y - 4 * s);
      });
      break;
    case 2:  // small open smile
      openMouth([&](cairo_t* c2) {
        cairo_move_to(c2, x - 14 * s, y - 4 * s);
        cairo_line_to(c2, x + 14 * s, y - 4 * s);
        cairo_curve_to(c2, x + 12 * s, y + 12 * s, x - 12 * s, y + 12 * s, x - 14 * s, y - 4 * s);
        cairo_close_path(c2);
      }, false, false);
      break;
    case 3:  // "o"
      openMouth([&](cairo_t* c2) { ellipsePath(c2, x, y + 2 * s, 9 * s, 11 * s); }, false, false);
      break;
    case 4:  // flat
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 12 * s, y + 2 * s);
        cairo_line_to(c2, x + 12 * s, y + 2 * s);
      });
      break;
    case 5:  // frown
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 14 * s, y + 6 * s);
        cairo_curve_to(c2, x - 6 * s, y - 4 * s, x + 6 * s, y - 4 * s, x + 14 * s, y + 6 * s);
      });
      break;
    case 6:  // cat mouth with a fang
      // The fang goes down before the cat mouth, whose line then crosses its upper end, so the
      // tooth seems to grow from the lip. Its own outline leaves the top open for the same reason.
      fillShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x + 6 * s, y + 3 * s);
        cairo_line_to(c2, x + 14 * s, y + 3 * s);
        cairo_line_to(c2, x + 10 * s, y + 13 * s);
        cairo_close_path(c2);
      }, kWhite);
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x + 6 * s, y + 3 * s);
        cairo_line_to(c2, x + 10 * s, y + 13 * s);
        cairo_line_to(c2, x + 14 * s, y + 3 * s);
      }, kInk, 2.5);
      mouthShape(cr, 1, s);
      break;
    case 7:  // tongue out
      // The tongue comes first, so that the smile line runs across its straight top edge and hides
      // it.
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 8 * s, y);
        cairo_curve_to(c2, x - 9 * s, y + 20 * s, x + 9 * s, y + 20 * s, x + 8 * s, y);
        cairo_close_path(c2);
      }, kTongue, kInk, 3);
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 16 * s, y - 2 * s);
        cairo_curve_to(c2, x - 6 * s, y + 4 * s, x + 6 * s, y + 4 * s, x + 16 * s, y - 2 * s);
      });
      break;
    case 8:  // wavy, nervous
      line([&](cairo_t* c2) {
        for (int i = 0; i <= 20; ++i) {
          // Twenty-one samples over two full waves, enough for the straight pieces to look like a
          // curve at this size.
          double t = i / 20.0;
          cairo_line_to(c2, x - 18 * s + 36 * s * t, y + 3 * s * std::sin(t * 4 * M_PI));
        }
      }, 3.5);
      break;
    case 9:  // big laugh
      openMouth([&](cairo_t* c2) {
        cairo_move_to(c2, x - 24 * s, y - 8 * s);
        cairo_curve_to(c2, x - 10 * s, y - 4 * s, x + 10 * s, y - 4 * s, x + 24 * s, y - 8 * s);
        cairo_curve_to(c2, x + 20 * s, y + 26 * s, x - 20 * s, y + 26 * s, x - 24 * s, y - 8 * s);
        cairo_close_path(c2);
      }, true, true);
      break;
    case 10:  // open happy smile with tongue
      openMouth([&](cairo_t* c2) {
        cairo_move_to(c2, x - 18 * s, y - 6 * s);
        cairo_curve_to(c2, x - 6 * s, y - 2 * s, x + 6 * s, y - 2 * s, x + 18 * s, y - 6 * s);
        cairo_curve_to(c2, x + 16 * s, y + 20 * s, x - 16 * s, y + 20 * s, x - 18 * s, y - 6 * s);
        cairo_close_path(c2);
      }, true, false);
      break;
    default:  // pout "3"
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 4 * s, y - 10 * s);
        cairo_curve_to(c2, x + 10 * s, y - 10 * s, x + 10 * s, y - 1 * s, x + 1 * s, y);
        cairo_curve_to(c2, x + 10 * s, y + 1 * s, x + 10 * s, y + 10 * s, x - 4 * s, y + 10 * s);
      }, 3.5);
  }
}

// The mouths beyond the classic twelve, each a shape of its own, drawn at
// the figure's size about the mouth point.
void shapedMouth(cairo_t* cr, int option) {
  const double x = kMidX, y = kMouthY;
  auto line = [&](const Shape& sh, double w = 3.8) { strokeShape(cr, sh, kInk, w); };
  // An open mouth: its inside, what `inside` draws clipped to it, its outline.
  auto open = [&](const Shape& sh, const std::function<void()>& inside) {
    fillShape(cr, sh, kMouthInside);
    clipped(cr, sh, inside);
    line(sh, 3.4);
  };
  auto tongue = [&](double cx, double cy, double rx, double ry) {
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx, cy, rx, ry); }, kTongue);
  };
  auto band = [&](double y0, double y1) {  // a row of teeth across the opening
    fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, x - 40, y0, 80, y1 - y0); }, kWhite);
  };
  auto fang = [&](double fx, double fy, double len, double half) {
    flatShape(cr, [&](cairo_t* c2) {
      cairo_move_to(c2, fx - half, fy);
      cairo_line_to(c2, fx + half, fy);
      cairo_line_to(c2, fx, fy + len);
      cairo_close_path(c2);
    }, kWhite, kInk, 2);
  };
  // Both control points lie at the given depth, so the line reaches only part of the way there. A
  // depth of 6 with no lift puts the lowest point 4.5 below y; a depth of 5 with a lift of 3 puts
  // it 3 below.
  auto smileLine = [&](double half, double depth, double lift = 0) {
    line([&](cairo_t* c2) {
      cairo_move_to(c2, x - half, y - lift);
      cairo_curve_to(c2, x - half * 0.45, y + depth, x + half * 0.45, y + depth, x + half, y - lift);
    });
  };
  auto sparkle = [&](double sx, double sy, double r, Rgb fill) {
    flatShape(cr, [&](cairo_t* c2) { starPath(c2, sx, sy, r, r * 0.35, 4); }, fill, darker(fill, 0.35), 1.6);
  };
  switch (option) {
    case 10: {  // grin with closed teeth
      // Kept as a named shape because it is needed three times: as the white fill, as the clip for
      // the tooth lines and as the final outline. The tooth lines run past the edge on purpose and
      // are trimmed by the clip.
      Shape grin = [&](cairo_t* c2) {
        cairo_move_to(c2, x - 22, y - 6);
        cairo_curve_to(c2, x - 8, y - 2, x + 8, y - 2, x + 22, y - 6);
        cairo_curve_to(c2, x + 18, y + 14, x - 18, y + 14, x - 22, y - 6);
        cairo_close_path(c2);
      };
      fillShape(cr, grin, kWhite);
      clipped(cr, grin, [&] {
        line([&](cairo_t* c2) {
          cairo_move_to(c2, x - 24, y + 1);
          cairo_curve_to(c2, x - 8, y + 5, x + 8, y + 5, x + 24, y + 1);
          for (double tx : {-10.0, 0.0, 10.0}) {
            cairo_move_to(c2, x + tx, y - 8);
            cairo_line_to(c2, x + tx, y + 14);
          }
        }, 2);
      });
      line(grin, 3.4);
      break;
    }
    case 12:  // "D" laugh: straight top, deep round bottom
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 22, y - 8);
        cairo_line_to(c2, x + 22, y - 8);
        cairo_curve_to(c2, x + 22, y + 30, x - 22, y + 30, x - 22, y - 8);
        cairo_close_path(c2);
      }, [&] { tongue(x, y + 22, 16, 10); });
      break;
    case 13:  // smirk, one corner up
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 16, y + 2);
        cairo_curve_to(c2, x - 4, y + 8, x + 10, y + 4, x + 18, y - 8);
        // A second, separate stroke: a short tick across the raised corner that reads as a dimple.
        cairo_move_to(c2, x + 15, y - 10);
        cairo_line_to(c2, x + 21, y - 5);
      });
      break;
    case 14:  // shout: a wide triangle, tongue below
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 20, y - 8);
        cairo_line_to(c2, x + 20, y - 8);
        cairo_line_to(c2, x, y + 22);
        cairo_close_path(c2);
      }, [&] { tongue(x, y + 18, 10, 8); });
      break;
    case 15:  // tiny triangle, surprised
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 7, y - 2);
        cairo_line_to(c2, x + 7, y - 2);
        cairo_line_to(c2, x, y + 8);
        cairo_close_path(c2);
      }, [] {});
      break;
    case 16:  // a dot
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y + 2, 4.5, 3.5); }, kInk);
      break;
    case 17:  // gasp: a tall oval with its upper teeth
      // The oval's top is at y - 11 and the band begins just above it, so the teeth fill the
      // opening down to y - 4 without a dark gap under the lip.
      open([&](cairo_t* c2) { ellipsePath(c2, x, y + 6, 12, 17); }, [&] { band(y - 12, y - 4); });
      break;
    case 18:  // omega: the cat mouth opening below
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 8, y + 3);
        cairo_curve_to(c2, x - 8, y + 20, x + 8, y + 20, x + 8, y + 3);
        cairo_close_path(c2);
      }, [&] { tongue(x, y + 15, 7, 5); });
      // Drawn after the opening so that the cat mouth's line lies over it and serves as the upper
      // lip.
      mouthShape(cr, 1, 1.0);
      break;
    case 19:  // biting the lower lip
      smileLine(16, 6);
      // The tooth covers the smile line, whose lowest point is at y + 4.5, within the tooth's span
      // from y + 1 to y + 9.
      fillShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x - 5, y + 1, 10, 8, 2); }, kWhite);
      strokeShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x - 5, y + 1, 10, 8, 2); }, kInk, 2);
      break;
    case 20:  // smile with two fangs
      smileLine(18, 8);
      fang(x - 8, y + 4, 8, 3.5);
      fang(x + 8, y + 4, 8, 3.5);
      break;
    case 21:  // shark grin: a crescent of pointed teeth
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 26, y - 8);
        cairo_curve_to(c2, x - 10, y + 2, x + 10, y + 2, x + 26, y - 8);
        cairo_curve_to(c2, x + 18, y + 22, x - 18, y + 22, x - 26, y - 8);
        cairo_close_path(c2);
      }, [&] {
        fillShape(cr, [&](cairo_t* c2) {
          cairo_move_to(c2, x - 28, y - 10);
          // The upper teeth point down at even k, to y + 4, and the lower teeth in the next loop
          // point up at odd k, to y + 8. The tips meet at x - 12, x and x + 12 with 4 between
          // them, which leaves a dark zigzag. Both shapes start outside the mouth and depend on
          // the clip for their outer edge.
          for (int k = 0; k <= 8; ++k) cairo_line_to(c2, x - 24 + k * 6, k % 2 ? y - 8 : y + 4);
          cairo_line_to(c2, x + 28, y - 10);
          cairo_close_path(c2);
          cairo_move_to(c2, x - 24, y + 24);
          for (int k = 0; k <= 6; ++k) cairo_line_to(c2, x - 18 + k * 6, k % 2 ? y + 8 : y + 20);
          cairo_line_to(c2, x + 24, y + 24);
          cairo_close_path(c2);
        }, kWhite);
      });
      break;
    case 22:  // smile with a drop of drool
      smileLine(16, 7);
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x + 12, y + 2);
        cairo_curve_to(c2, x + 18, y + 10, x + 19, y + 16, x + 14, y + 18);
        cairo_curve_to(c2, x + 9, y + 18, x + 9, y + 10, x + 12, y + 2);
        cairo_close_path(c2);
      }, hex(0xcfeeff), hex(0x6aa8d8), 2);
      break;
    case 23: {  // puckered kiss
      Rgb edge = hex(0xb0405a);
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y + 2, 9, 8); }, hex(0xff7f9a), edge, 2.5);
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 5, y + 1);
        cairo_curve_to(c2, x - 2, y + 3, x + 2, y + 3, x + 5, y + 1);
      }, edge, 2);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 3, y - 2, 2.5, 1.5); }, kWhite, 0.85);
      break;
    }
    case 24: {  // full closed lips
      Rgb lip = hex(0xf06a88), edge = hex(0xa83a58);
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 20, y);
        cairo_curve_to(c2, x - 12, y - 10, x - 5, y - 10, x, y - 5);
        cairo_curve_to(c2, x + 5, y - 10, x + 12, y - 10, x + 20, y);
        cairo_curve_to(c2, x + 12, y + 14, x - 12, y + 14, x - 20, y);
        cairo_close_path(c2);
      }, lip, edge, 2.5);
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 18, y);
        cairo_curve_to(c2, x - 6, y + 3, x + 6, y + 3, x + 18, y);
      }, edge, 2);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 6, y + 6, 4, 1.8); }, kWhite, 0.8);
      break;
    }
    case 25:  // open smile in pink lips
      // The lips are a filled shape underneath, and the smaller opening drawn on top leaves them
      // visible as a rim.
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 22, y - 6);
        cairo_curve_to(c2, x - 8, y - 10, x + 8, y - 10, x + 22, y - 6);
        cairo_curve_to(c2, x + 18, y + 22, x - 18, y + 22, x - 22, y - 6);
        cairo_close_path(c2);
      }, hex(0xf06a88), hex(0xa83a58), 2.5);
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 15, y - 3);
        cairo_curve_to(c2, x - 5, y - 1, x + 5, y - 1, x + 15, y - 3);
        cairo_curve_to(c2, x + 12, y + 13, x - 12, y + 13, x - 15, y - 3);
        cairo_close_path(c2);
      }, [&] { band(y - 6, y + 1); });
      break;
    case 26:  // a tilde, playful
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 18, y + 6);
        cairo_curve_to(c2, x - 10, y - 8, x - 2, y - 6, x, y + 2);
        cairo_curve_to(c2, x + 2, y + 10, x + 10, y + 12, x + 18, y - 2);
      });
      break;
    case 27:  // grimace: a row of clenched teeth
      flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x - 22, y - 8, 44, 18, 7); }, kWhite, kInk, 3.4);
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 21, y + 1);
        cairo_line_to(c2, x + 21, y + 1);
        // Five uprights and one level line make two rows of six teeth. Nothing is clipped here, so
        // the lines stop 1 short of the box on every side to stay within its outline.
        for (double tx = -14; tx <= 14; tx += 7) {
          cairo_move_to(c2, x + tx, y - 7);
          cairo_line_to(c2, x + tx, y + 9);
        }
      }, 1.8);
      break;
    case 28:  // sad open mouth: round top, flat bottom
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 16, y + 10);
        cairo_curve_to(c2, x - 16, y - 10, x + 16, y - 10, x + 16, y + 10);
        cairo_close_path(c2);
      }, [&] { tongue(x, y + 12, 9, 5); });
      break;
    case 29:  // wail: wide, its top wobbling
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 24, y - 4);
        // Eight steps of 6 go from the left corner to the right one, with odd steps 5 higher. The
        // count must stay even, so that the last point lands level with the left corner, where the
        // lower curve ends.
        for (int k = 1; k <= 8; ++k) cairo_line_to(c2, x - 24 + k * 6, y - 4 - (k % 2 ? 5 : 0));
        cairo_curve_to(c2, x + 22, y + 26, x - 22, y + 26, x - 24, y - 4);
        cairo_close_path(c2);
      }, [&] { tongue(x, y + 20, 14, 8); });
      break;
    case 30:  // zigzag, flustered
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 20, y + 2);
        // The 40.0 keeps the division in floating point; with integers the steps would be uneven.
        for (int k = 1; k <= 6; ++k) cairo_line_to(c2, x - 20 + k * 40.0 / 6, k % 2 ? y - 6 : y + 4);
      }, 3.4);
      break;
    case 31:  // heart-shaped open mouth
      open([&](cairo_t* c2) { heartPath(c2, x, y + 6, 15); }, [&] { tongue(x, y + 16, 9, 6); });
      break;
    case 32:  // kiss blown with a heart
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 4, y - 8);
        cairo_curve_to(c2, x + 6, y - 8, x + 6, y - 1, x, y);
        cairo_curve_to(c2, x + 6, y + 1, x + 6, y + 8, x - 4, y + 8);
      }, 3.2);
      flatShape(cr, [&](cairo_t* c2) { heartPath(c2, x + 20, y - 8, 8); }, hex(0xff7f9a), hex(0xc8405a), 2);
      break;
    case 33: {  // whistling, a note beside it
      open([&](cairo_t* c2) { ellipsePath(c2, x - 6, y + 2, 5, 5); }, [] {});
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x + 16, y + 4);
        cairo_line_to(c2, x + 16, y - 14);
        cairo_line_to(c2, x + 22, y - 10);
      }, kInk, 2.4);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 13, y + 5, 4, 3); }, kInk);
      break;
    }
    case 34:  // a tongue peeking out of one corner
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 16, y);
        cairo_curve_to(c2, x - 6, y + 5, x + 6, y + 5, x + 16, y);
      });
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x + 4, y + 3);
        cairo_curve_to(c2, x + 4, y + 14, x + 14, y + 14, x + 14, y + 1);
        cairo_close_path(c2);
      }, kTongue, kInk, 2.4);
      break;
    case 35:  // stitched shut
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 20, y + 2);
        cairo_line_to(c2, x + 20, y + 2);
      }, 3);
      line([&](cairo_t* c2) {
        // Each cross is centred on y + 2, the height of the seam, and spans 6 above and below it.
        for (double tx : {-12.0, 0.0, 12.0}) {
          cairo_move_to(c2, x + tx - 4, y - 4);
          cairo_line_to(c2, x + tx + 4, y + 8);
          cairo_move_to(c2, x + tx + 4, y - 4);
          cairo_line_to(c2, x + tx - 4, y + 8);
        }
      }, 2.2);
      break;
    case 36:  // shocked square mouth
      open([&](cairo_t* c2) { roundRectPath(c2, x - 13, y - 8, 26, 26, 7); }, [&] {
        band(y - 10, y - 2);
        tongue(x, y + 18, 10, 6);
      });
      break;
    case 37:  // pouting, the lower lip pushed out
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 9, y + 4);
        cairo_curve_to(c2, x - 6, y + 14, x + 6, y + 14, x + 9, y + 4);
        cairo_close_path(c2);
      }, kTongue, kInk, 2.4);
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 15, y + 7);
        cairo_curve_to(c2, x - 8, y - 1, x + 8, y - 1, x + 15, y + 7);
      });
      break;
    case 38:  // smile with a soft lower lip
      smileLine(18, 5, 3);
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 7, y + 10);
        cairo_curve_to(c2, x - 3, y + 12, x + 3, y + 12, x + 7, y + 10);
      }, 2.6);
      break;
    case 39:  // bunny teeth
      smileLine(16, 4, 2);
      for (double tx : {-4.5, 4.5})
        flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x + tx - 4, y + 1, 8, 10, 1.5); }, kWhite, kInk, 2);
      break;
    case 40:  // vampire: a straight mouth, two long fangs
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 18, y);
        cairo_curve_to(c2, x - 6, y + 2, x + 6, y + 2, x + 18, y);
      });
      fang(x - 9, y + 1, 14, 3.5);
      fang(x + 9, y + 1, 14, 3.5);
      break;
    case 41: {  // a wide yawn, tipped
      // Turns the whole mouth about its own centre: move the centre to the origin, rotate, move
      // back. The shapes inside can then use normal coordinates, and clip, tongue and outline all
      // tilt together. The angle of -0.2 radians is about 11 degrees anticlockwise on screen. The
      // restore keeps the turn from affecting later drawing.
      cairo_save(cr);
      cairo_translate(cr, x, y + 8);
      cairo_rotate(cr, -0.2);
      cairo_translate(cr, -x, -(y + 8));
      open([&](cairo_t* c2) { ellipsePath(c2, x, y + 8, 15, 20); }, [&] { tongue(x, y + 22, 11, 8); });
      cairo_restore(cr);
      break;
    }
    case 42:  // a lopsided open smile, one corner high
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 18, y + 2);
        cairo_curve_to(c2, x - 6, y + 2, x + 8, y - 2, x + 18, y - 10);
        cairo_curve_to(c2, x + 18, y + 10, x - 6, y + 16, x - 18, y + 2);
        cairo_close_path(c2);
      }, [&] { tongue(x + 2, y + 12, 9, 5); });
      break;
    case 43:  // blowing a bubble of gum
      open([&](cairo_t* c2) { ellipsePath(c2, x - 10, y + 2, 4, 4); }, [] {});
      // The bubble's left edge is at x - 6, exactly where the small round mouth ends, so the two
      // touch. Changing either radius means moving its centre as well.
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 8, y + 1, 14, 14); }, hex(0xffb3d6), hex(0xd0608f), 2.4);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 3, y - 5, 4, 3); }, kWhite, 0.9);
      break;
    case 44:  // a wide, deep smile
      line([&](cairo_t* c2) {
        cairo_move_to(c2, x - 26, y - 8);
        cairo_curve_to(c2, x - 20, y + 18, x + 20, y + 18, x + 26, y - 8);
      });
      break;
    case 45:  // a cheeky open mouth, tongue out to one side
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 16, y - 4);
        cairo_line_to(c2, x + 16, y - 4);
        cairo_curve_to(c2, x + 14, y + 12, x - 14, y + 12, x - 16, y - 4);
        cairo_close_path(c2);
      }, [] {});
      // Drawn after the opening is finished and outside its clip, because this tongue has to hang
      // over the lower lip.
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 2, y + 5);
        cairo_curve_to(c2, x, y + 20, x + 14, y + 20, x + 12, y + 4);
        cairo_close_path(c2);
      }, kTongue, kInk, 2.4);
      break;
    default:  // 47: a small open smile with a sparkle
      open([&](cairo_t* c2) {
        cairo_move_to(c2, x - 12, y - 3);
        cairo_curve_to(c2, x - 4, y - 1, x + 4, y - 1, x + 12, y - 3);
        cairo_curve_to(c2, x + 10, y + 11, x - 10, y + 11, x - 12, y - 3);
        cairo_close_path(c2);
      }, [&] { tongue(x, y + 9, 7, 4); });
      sparkle(x + 22, y - 10, 7, hex(0xffe27a));
  }
}

// Options 0 to 9 and 11 are the classic shapes at their usual size and 46 the
// default look's open smile; every other option is a shape of its own.
void drawMouth(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  // Option numbers and mouthShape kinds are the same except for 10. Kind 10 is shown as option 46,
  // while option 10 is the closed grin in shapedMouth, which is why the next test leaves 10 out.
  if (i == 46) mouthShape(cr, 10, 1.05);
  else if (i < 12 && i != 10) mouthShape(cr, i, 0.9);
  else shapedMouth(cr, i);
}

// ---------------------------------------------------------- cheek marks --

void blush(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Draws the mark for one cheek, in its left position; drawCheeks decides whether it is mirrored. A
// kind number is not the same as an option number, because the sets map their options to kinds in
// drawFace.
void drawCheekMark(cairo_t* cr, int kind) {
  double x = kCheekX, y = kCheekY;
  Rgb deep = hex(0xe85a7a);
  switch (kind) {
    case 0: blush(cr, x, y, 30, 16, kBlush, 0.75); break;
    case 1:
      blush(cr, x, y, 30, 16, kBlush, 0.5);
      for (int k = 0; k < 3; ++k)
        strokeShape(cr, [&](cairo_t* c2) {
          cairo_move_to(c2, x - 14 + k * 11, y + 8);
          cairo_line_to(c2, x - 6 + k * 11, y - 8);
        }, deep, 3);
      break;
    case 2:
      for (int k = 0; k < 5; ++k)
        fillShape(cr, [&](cairo_t* c2) {
          // Odd dots sit 8 lower than even ones, which gives five freckles in a staggered row.
          ellipsePath(c2, x - 16 + k * 8, y - 4 + (k % 2) * 8, 2.6, 2.6);
        }, hex(0xb77a5a));
      break;
    case 3: blush(cr, x, y, 20, 20, deep, 0.6); break;
    case 4: flatShape(cr, [&](cairo_t* c2) { heartPath(c2, x, y, 12); }, hex(0xff7f9a), deep, 2.5); break;
    case 5:
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, x, y, 14, 6, 5); }, hex(0xffe27a),
                hex(0xc8952a), 2.5);
      break;
    case 6:  // bandage, drawn on one side by the caller
      flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x - 20, y - 8, 40, 16, 7); },
                hex(0xf7d9b5), hex(0xb08a6a), 2.5);
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 5, y - 4); cairo_line_to(c2, x - 5, y + 4);
        cairo_move_to(c2, x + 5, y - 4); cairo_line_to(c2, x + 5, y + 4);
      }, hex(0xb08a6a), 2);
      break;
    case 7:
      strokeShape(cr, [&](cairo_t* c2) {
        for (double a = 0; a < 4 * M_PI; a += 0.2) {
          // The radius grows with the angle over two turns to about 16, and the 0.7 on the
          // vertical part flattens the spiral to suit the cheek.
          double r = a * 1.3;
          cairo_line_to(c2, x + r * std::cos(a), y + r * std::sin(a) * 0.7);
        }
      }, deep, 2.5);
      break;
    case 8:  // two round rosy spots with a shine
      for (int k = 0; k < 2; ++k) {
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 12 + k * 22, y + k * 4, 9, 9); }, hex(0xffa66a), 0.85);
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 15 + k * 22, y - 3 + k * 4, 3, 3); }, kWhite);
      }
      break;
    case 9:
      blush(cr, x, y, 30, 16, kBlush, 0.7);
      fillShape(cr, [&](cairo_t* c2) { starPath(c2, x - 18, y - 14, 9, 2, 4); }, kWhite);
      break;
    case 10:
      for (int k = -1; k <= 1; ++k)
        strokeShape(cr, [&](cairo_t* c2) {
          cairo_move_to(c2, x + 8, y + k * 8);
          // The lines start 8 apart near the nose and end 12 apart at the outer side, so the
          // whiskers fan out.
          cairo_line_to(c2, x - 30, y + k * 12 - 2);
        }, kInk, 2.5);
      break;
    case 11:
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x + 12, y - 16);
        cairo_curve_to(c2, x + 8, y, x + 14, y + 14, x + 10, y + 26);
      }, hex(0x7cc4f0), 5);
      break;
    case 12: fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, 11, 11); }, hex(0xff8fa8), 0.8); break;
    case 13:
      blush(cr, x, y, 28, 14, kBlush, 0.6);
      for (int k = 0; k < 4; ++k)
        strokeShape(cr, [&](cairo_t* c2) {
          cairo_move_to(c2, x - 16 + k * 10, y - 2);
          cairo_line_to(c2, x - 12 + k * 10, y + 4);
        }, kInk, 2);
      break;
    case 14:
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 16, y - 8); cairo_line_to(c2, x + 12, y - 2);
        cairo_line_to(c2, x - 16, y + 6); cairo_close_path(c2);
      }, hex(0x6ab0ff), hex(0x3a6ab0), 2.5);
      break;
    case 15:
      // Petals first and the centre afterwards, so the yellow disc covers the place where they
      // meet.
      for (int p = 0; p < 5; ++p) {
        double a = p * 2 * M_PI / 5;
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 8 * std::cos(a), y + 8 * std::sin(a), 6, 6); },
                  hex(0xffb3d1), deep, 2);
      }
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, 4, 4); }, hex(0xffe27a));
      break;
    case 16:  // sweat drop high on the temple
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 4, y - 70);
        cairo_curve_to(c2, x + 8, y - 54, x + 6, y - 44, x - 4, y - 44);
        cairo_curve_to(c2, x - 14, y - 44, x - 16, y - 54, x - 4, y - 70);
        cairo_close_path(c2);
      }, hex(0xbfe6ff), hex(0x6aa8d8), 2.5);
      break;
    case 17: blush(cr, x + 4, y, 36, 20, hex(0xff5a7a), 0.55); break;
    // Second set.
    case 18:
      // Four blushes 8 apart and 20 wide overlap, so their faded edges run together into one band
      // of changing colour.
      for (int k = 0; k < 4; ++k)
        blush(cr, x - 12 + k * 8, y, 10, 14, cloth(k * 2 + 1), 0.7);
      break;
    case 19: {
      // Built again with the same number on every call, so nothing carries over from one cheek to
      // its mirrored partner or from one export to the next.
      Dice d(91);
      blush(cr, x, y, 30, 16, kBlush, 0.5);
      for (int k = 0; k < 9; ++k)
        fillShape(cr, [&](cairo_t* c2) { starPath(c2, x + d.range(-26, 26), y + d.range(-12, 12), 4, 1.2, 4); },
                  kWhite);
      break;
    }
    case 20:
      flatShape(cr, [&](cairo_t* c2) {
        cairo_arc(c2, x, y, 13, 0, 2 * M_PI);
        cairo_new_sub_path(c2);
        cairo_arc_negative(c2, x + 6, y - 4, 11, 2 * M_PI, 0);
      }, hex(0xffe27a), hex(0xc8952a), 2);
      break;
    case 21:
      // An arc from 0 to pi is the lower half of a circle because y grows downwards, so each piece
      // is a cup with a flat top. The middle one sits 8 lower than its neighbours.
      for (int k = 0; k < 3; ++k)
        flatShape(cr, [&](cairo_t* c2) { cairo_arc(c2, x - 10 + k * 10, y + (k % 2) * 8, 6, 0, M_PI); },
                  hex(0x9fe0d8), hex(0x4a9a90), 2);
      break;
    case 22:
      blush(cr, x, y, 26, 14, kBlush, 0.6);
      mouthShape(cr, 1, 0.5);
      break;
    case 23:
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, x, y, 12, 4, 4); }, hex(0xc9f0ff), hex(0x5a9ad0), 2);
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, x - 14, y + 10, 6, 2, 4); }, hex(0xc9f0ff),
                hex(0x5a9ad0), 1.5);
      break;
    // Added marks (base options 18 on).
    case 24:  // three little hearts in a row
      for (int k = 0; k < 3; ++k)
        flatShape(cr, [&](cairo_t* c2) { heartPath(c2, x - 18 + k * 18, y + (k == 1 ? -6 : 2), 7); }, hex(0xff7f9a), deep, 1.5);
      break;
    case 25:  // a cluster of sparkles
      // The sparkles shrink from 9 to 7 to 5 while the middle one drops by 16, so the three do not
      // read as a plain row.
      for (int k = 0; k < 3; ++k)
        flatShape(cr, [&](cairo_t* c2) { starPath(c2, x - 16 + k * 15, y - 8 + (k % 2) * 16, 9 - k * 2, 2.5, 4); }, hex(0xfff6a8), hex(0xc8952a), 1.5);
      break;
    case 26:  // blush with a spiral over it
      blush(cr, x, y, 28, 16, kBlush, 0.55);
      strokeShape(cr, [&](cairo_t* c2) {
        for (double a = 0; a < 3 * M_PI; a += 0.2) cairo_line_to(c2, x + a * 1.6 * std::cos(a), y + a * 1.6 * std::sin(a));
      }, deep, 2);
      break;
    case 27:  // an x mark
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x - 10, y - 10); cairo_line_to(c2, x + 10, y + 10);
        cairo_move_to(c2, x + 10, y - 10); cairo_line_to(c2, x - 10, y + 10);
      }, deep, 4);
      break;
    case 28:  // a beauty mark under the eye
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 26, y - 22, 4, 4); }, kInk);
      break;
    case 29:  // tiger stripes from the side of the face
      for (int k = -1; k <= 1; ++k)
        fillShape(cr, [&](cairo_t* c2) {
          // Each stripe is a triangle with its wide end at the outer side. The middle one reaches
          // x + 4 and the other two stop at x - 6.
          cairo_move_to(c2, x - 36, y + k * 14 - 5); cairo_line_to(c2, x + 4 - std::abs(k) * 10, y + k * 13);
          cairo_line_to(c2, x - 36, y + k * 14 + 5); cairo_close_path(c2);
        }, hex(0x5a3a30));
      break;
    case 30:  // three whisker dots
      // Only the first entry names its type, and the others follow from it. The lambda copies dx
      // and dy under the same names because C++17 does not let a lambda capture structured
      // bindings directly.
      for (auto [dx, dy] : {std::pair{-10.0, -6.0}, {4.0, -8.0}, {-3.0, 6.0}})
        fillShape(cr, [&, dx = dx, dy = dy](cairo_t* c2) { ellipsePath(c2, x + dx, y + dy, 3.5, 3.5); }, kInk);
      break;
    case 31:  // an outlined flower
      for (int p = 0; p < 6; ++p) {
        double a = p * M_PI / 3;
        strokeShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 9 * std::cos(a), y + 9 * std::sin(a), 5, 5); }, deep, 2);
      }
      break;
    case 32:  // a small rainbow
      // Upper half circles with radii 22, 16 and 10. At a width of 4 each, a gap of 2 stays open
      // between the bands.
      for (int k = 0; k < 3; ++k)
        strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, x, y + 8, 22 - k * 6, M_PI, 2 * M_PI); },
                    std::array{hex(0xff7a8a), hex(0xffd86a), hex(0x7ac8ff)}[k], 4);
      break;
    case 33:  // freckles along an arc
      for (int k = 0; k < 7; ++k) {
        // The angles run from 0.1 to 0.88 of pi, and the negated cosine makes the dots go from
        // left to right, from about x - 25 to x + 24. The sine bows the row downwards: the ends
        // lie near y - 6 and the middle at y + 4.
        double a = M_PI * (0.1 + k * 0.13);
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 26 * std::cos(a) * -1, y - 10 + 14 * std::sin(a), 2.4, 2.4); }, hex(0xb77a5a));
      }
      break;
    case 34:  // a crossed plaster
      // The strip is drawn around the origin after moving there, so both strips turn about the
      // cheek point, about 34 degrees each way. Saving and restoring inside the loop keeps the
      // second turn from adding to the first.
      for (double turn : {0.6, -0.6}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, -20, -6, 40, 12, 5); }, hex(0xf7d9b5), hex(0xb08a6a), 2);
        cairo_restore(cr);
      }
      break;
    case 35:  // a wide oval blush with a shine stripe
      blush(cr, x, y + 2, 38, 14, kBlush, 0.8);
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x - 20, y - 2); cairo_line_to(c2, x + 10, y - 4); }, kWhite, 3);
      break;
    case 36:  // a gem
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, x, y - 14); cairo_line_to(c2, x + 10, y); cairo_line_to(c2, x, y + 14); cairo_line_to(c2, x - 10, y);
        cairo_close_path(c2);
      }, hex(0xd6a8ff), hex(0x7a4ab0), 2);
      break;
    case 37:  // a music note
      flatShape(cr, [&](cairo_t* c2) {
        ellipsePath(c2, x - 6, y + 10, 7, 5);
        cairo_rectangle(c2, x, y - 16, 3, 26);
        cairo_rectangle(c2, x, y - 16, 12, 4);
      }, kInk, kInk, 1);
      break;
    case 38:  // two face-paint triangles
      for (int k = 0; k < 2; ++k)
        flatShape(cr, [&](cairo_t* c2) {
          double ty = y - 12 + k * 16;
          cairo_move_to(c2, x - 16, ty); cairo_line_to(c2, x + 14, ty + 4); cairo_line_to(c2, x - 16, ty + 10); cairo_close_path(c2);
        }, k ? hex(0x6ab0ff) : hex(0xff6f8f), kInk, 1.5);
      break;
    case 39:  // a little cloud
      flatShape(cr, [&](cairo_t* c2) {
        for (auto [dx, dy, r] : {std::tuple{-10.0, 2.0, 8.0}, {0.0, -4.0, 10.0}, {11.0, 2.0, 8.0}}) {
          // Without this, cairo_arc would join each circle to the end of the one before with a
          // straight line.
          cairo_new_sub_path(c2);
          cairo_arc(c2, x + dx, y + dy, r, 0, 2 * M_PI);
        }
      }, kWhite, hex(0x9ab0c8), 2);
      break;
    case 40:  // a paw print
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y + 6, 9, 7); }, hex(0xe85a7a));
      // The middle toe sits 3 higher than the outer two, so the toes curve around the pad.
      for (int k = 0; k < 3; ++k)
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 10 + k * 10, y - 6 - (k == 1 ? 3 : 0), 3.5, 4); }, hex(0xe85a7a));
      break;
    default:  // stitches across the cheek
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x - 22, y); cairo_line_to(c2, x + 18, y - 4); }, kInk, 2.5);
      for (int k = 0; k < 4; ++k)
        strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x - 16 + k * 11, y - 8); cairo_line_to(c2, x - 16 + k * 11, y + 6); }, kInk, 2.5);
  }
}

// Mirrors the cheek mark to both sides, apart from the kinds that belong on one side or in the
// centre. Kind 22 is handled completely here because its nose must appear once, on the middle
// line.
void drawCheeks(cairo_t* cr, int kind) {
  if (kind == 22) {  // the kitty nose sits once, in the middle
    blush(cr, kCheekX, kCheekY, 26, 14, kBlush, 0.6);
    mirrored(cr, kMidX, [&] { blush(cr, kCheekX, kCheekY, 26, 14, kBlush, 0.6); });
    flatShape(cr, [](cairo_t* c2) {
      cairo_move_to(c2, kMidX - 7, 344); cairo_line_to(c2, kMidX + 7, 344);
      cairo_line_to(c2, kMidX, 352); cairo_close_path(c2);
    }, hex(0xff8fa8), kInk, 2);
    // The whiskers are placed by sign instead of being mirrored. They spread from 9 apart near the
    // nose to 15 apart at the tips, and the -4 tips them slightly upwards: the middle one ends 4
    // higher than it starts.
    for (double side : {-1.0, 1.0})
      for (int k = -1; k <= 1; ++k)
        strokeShape(cr, [&](cairo_t* c2) {
          cairo_move_to(c2, kMidX + side * 60, kCheekY + k * 9);
          cairo_line_to(c2, kMidX + side * 118, kCheekY + k * 15 - 4);
        }, kInk, 2.5);
    return;
  }
  drawCheekMark(cr, kind);
  // Kinds 6, 11 and 16 (plaster, blue streak and sweat drop) stay on the one cheek; a new
  // single-sided mark has to be added to this test.
  if (kind != 6 && kind != 16 && kind != 11) mirrored(cr, kMidX, [&] { drawCheekMark(cr, kind); });
}

}  // namespace

// Registers every face set with its file group, name, number of options and drawing function. All
// sets use the full figure canvas, so the layers line up when stacked without any offsets. Eyes
// and pupils of a set must keep using the same table and the same count, since option i of one is
// meant for option i of the other.
void drawFace(SpriteWriter& out) {
  out.addSet("Sprites/ojos", "ojos", kEyeCount, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawEyePair(c.cr(), kEyes[i]); });
  out.addSet("Sprites/ojos", "ojosCompra", kEyeCompraCount, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawEyePair(c.cr(), kEyesCompra[i]); });
  out.addSet("Sprites/pupila", "pupila", kEyeCount, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawPupilPair(c.cr(), kEyes[i]); });
  out.addSet("Sprites/pupila", "pupilaCompra", kEyeCompraCount, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawPupilPair(c.cr(), kEyesCompra[i]); });
  // Stops the build if rows are removed from either table, before options that should exist go
  // missing from the export.
  static_assert(kEyeCount >= 48 && kBrowCount >= kBaseOptions);
  out.addSet("Sprites/cejas", "cejas", kBrowCount, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawBrows(c.cr(), kBrows[i]); });
  // The 48 is written by hand and must follow the cases in shapedMouth. Raising it without adding
  // a case would export extra copies of option 47, because the default branch takes any number it
  // does not know.
  out.addSet("Sprites/boca", "boca", 48, kFigureW, kFigureH, drawMouth);
  // Base options from 18 on are kinds drawn after the second set's.
  out.addSet("Sprites/cachetes", "cachetes", 36, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawCheeks(c.cr(), afterSecondSet(i)); });
  // These six options are kinds 18 to 23, which is the range the base set above has to skip.
  // Inserting a new kind into that range would shift both sets.
  out.addSet("Sprites/cachetes", "cachetesCompra", 6, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawCheeks(c.cr(), 18 + i); });
}

}  // namespace quilmera::art
