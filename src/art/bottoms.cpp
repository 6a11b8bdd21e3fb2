// Lower-body clothes: trousers, shorts and skirts ("pantalon"), socks
// ("calcetines") and shoes ("zapatos"). Own colours.
#include "figure.h"
#include "parts.h"
#include "patterns.h"

#include <cmath>

namespace quilmera::art {
namespace {

using namespace figure;

// Two legs from the waist to `hem`, each `widen` wider at the hem than at the
// hip (negative: narrower).
void legsPath(cairo_t* c2, double top, double hem, double widen) {
  // The outline runs clockwise from the left of the waist: across, down the right leg, up to the
  // crotch at kHipY + 8, then down and up the left leg. Each right-hand x is the left one
  // reflected as 2 * kMidX - x, so a change to one side needs its twin on the other or the legs
  // stop matching.
  cairo_move_to(c2, kWaistX - 4, top);
  cairo_line_to(c2, 2 * kMidX - kWaistX + 4, top);
  cairo_curve_to(c2, 2 * kMidX - kHipX + 6, kHipY - 10, 2 * kMidX - kLegOuter + 4 + widen * 0.5, hem - 40, 2 * kMidX - kLegOuter + 6 + widen, hem);
  // The outer seam takes the whole of `widen` and the inner seam 0.3 of it. At 10 the outer edge
  // moves out by 10 and the inner edge in by 3, so the hems end 1 either side of the middle.
  cairo_line_to(c2, kMidX + 4 - widen * 0.3, hem);
  cairo_line_to(c2, kMidX + 2, kHipY + 8);
  cairo_line_to(c2, kMidX - 2, kHipY + 8);
  cairo_line_to(c2, kMidX - 4 + widen * 0.3, hem);
  cairo_line_to(c2, kLegOuter - 6 - widen, hem);
  cairo_curve_to(c2, kLegOuter - 4 - widen * 0.5, hem - 40, kHipX - 6, kHipY - 10, kWaistX - 4, top);
  cairo_close_path(c2);
}

// A skirt from the waist to `hem`, `flare` either side of the middle at the
// hem; `points` sharp folds along the hem (0: a smooth curve).
void skirtPath(cairo_t* c2, double top, double hem, double flare, int points) {
  cairo_move_to(c2, kWaistX - 2, top);
  cairo_line_to(c2, 2 * kMidX - kWaistX + 2, top);
  cairo_curve_to(c2, 2 * kMidX - kWaistX + 10, top + 30, kMidX + flare, hem - 30, kMidX + flare, hem);
  if (points == 0) {
    // Both control points lie 10 below the hem, so the curve dips 7.5 below it at the middle and
    // meets it again at the sides.
    cairo_curve_to(c2, kMidX + flare * 0.5, hem + 10, kMidX - flare * 0.5, hem + 10, kMidX - flare, hem);
  } else {
    for (int k = 0; k < points; ++k) {
      // The folds are laid from right to left in equal steps of 2 * flare / points, each tip
      // halfway along its step and 12 lower. With flare 84 and 8 points a step is 21: the first
      // fold ends at kMidX + 63 and the last at kMidX - 84, exactly where the left side's curve
      // has to begin.
      double x1 = kMidX + flare - (k + 1) * 2 * flare / points;
      cairo_line_to(c2, x1 + flare / points, hem + 12);
      cairo_line_to(c2, x1, hem);
    }
  }
  cairo_curve_to(c2, kMidX - flare, hem - 30, kWaistX - 10, top + 30, kWaistX - 2, top);
  cairo_close_path(c2);
}

// The bottoms added after the second set, each a cut of its own.
void drawNewerTrousers(int n, Canvas& c) {
  // `n` is the option number less 24. Within a case the order of the calls is the paint order, so
  // pieces that lie behind come first and trimmings last.
  cairo_t* cr = c.cr();
  Rgb col = cloth(n * 7 + 2), line = lineFor(col);
  const double top = kWaistY + 6;
  auto legs = [&](double hem, double widen) {
    auto shape = [=](cairo_t* c2) { legsPath(c2, top, hem, widen); };
    // The shade runs from `top` to `hem`. What hangs lower, such as a skirt's fold tips, keeps the
    // end colour, since cairo pads a linear gradient past its last stop.
    patterned(cr, patternAt(n + 4), col, 1, [&] { shadedShape(cr, shape, col, line, kLine, top, hem); });
  };
  auto skirt = [&](double hem, double flare, int points, Rgb tone) {
    auto shape = [=](cairo_t* c2) { skirtPath(c2, top, hem, flare, points); };
    // The outline comes from `tone` and not from the shared `line`, so that a paler layer gets an
    // outline to match itself.
    patterned(cr, patternAt(n + 4), tone, 1, [&] { shadedShape(cr, shape, tone, lineFor(tone), kLine, top, hem); });
  };
  auto band = [&](double y, double h, Rgb tone) {
    // The band reaches 6 past the waist on both sides: starting at kWaistX - 6 it needs the full
    // waist width plus 12.
    flatShape(cr, [=](cairo_t* c2) { roundRectPath(c2, kWaistX - 6, y, 2 * (kMidX - kWaistX) + 12, h, 5); }, tone, line, 3);
  };
  switch (n) {
    case 0: legs(kAnkleY - 4, 26); break;                       // bell-bottoms
    case 1: legs(kKneeY + 30, 22); break;                       // wide culottes
    case 2: skirt(kHipY + 34, 84, 8, col); break;               // short pleated skirt
    case 3: skirt(kKneeY + 30, 96, 10, col); break;             // long pleated skirt
    case 4:                                                      // short tutu, three layers
      // The longest and palest layer is painted first and the shorter ones over it. k = 2 hangs to
      // kHipY + 36 with flare 128, and k = 0 to kHipY + 20 with flare 100 in the plain colour.
      // Counting upwards would hide the upper layers under the longest one.
      for (int k = 2; k >= 0; --k) skirt(kHipY + 20 + k * 8, 100 + k * 14, 0, lighter(col, 0.15 * k));
      break;
    case 5:                                                      // knee tutu in two tiers
      // The knee-length tier goes down first, so the shorter one covers its upper part and only
      // the lower rim stays in view.
      skirt(kKneeY + 6, 110, 14, lighter(col, 0.2));
      skirt(kHipY + 30, 96, 12, col);
      break;
    case 6:                                                      // balloon shorts
      patterned(cr, patternAt(n + 4), col, 1, [&] {
        shadedShape(cr, [=](cairo_t* c2) {
          // The legs and the two ellipses form one path, so they share a single shade and pattern.
          // The ellipses bulge past the leg hem at kHipY + 30 down to kHipY + 46, which is why the
          // shade ends at kHipY + 50 and not at the hem.
          legsPath(c2, top, kHipY + 30, 14);
          ellipsePath(c2, kLegOuter + 8, kHipY + 24, 34, 22);
          ellipsePath(c2, 2 * kMidX - kLegOuter - 8, kHipY + 24, 34, 22);
        }, col, line, kLine, top, kHipY + 50);
      });
      break;
    case 7:                                                      // joggers with ankle cuffs
      legs(kAnkleY - 10, 0);
      // The cuff spans kAnkleY - 26 to kAnkleY - 8, so it covers the leg hem at kAnkleY - 10. Only
      // the left one is described here; `symmetric` supplies the right.
      symmetric(cr, kMidX, [&] { flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kLegOuter - 4, kAnkleY - 26, kMidX - kLegOuter, 18, 6); }, darker(col, 0.15), line, 3); });
      break;
    case 8:                                                      // cargo shorts
      legs(kHipY + 40, 8);
      // The pocket starts 14 outside kLegOuter, so it stands out from the side of the leg, and
      // ends at kHipY + 24, above the hem at kHipY + 40.
      symmetric(cr, kMidX, [&] { flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kLegOuter - 14, kHipY - 6, 26, 30, 4); }, darker(col, 0.1), line, 3); });
      break;
    case 9:                                                      // cargo trousers
      legs(kAnkleY - 4, 6);
      symmetric(cr, kMidX, [&] { flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kLegOuter - 12, kKneeY - 40, 24, 34, 4); }, darker(col, 0.1), line, 3); });
      break;
    case 10:                                                     // pencil skirt with a slit
      skirt(kKneeY + 10, 44, 0, col);
      // A smooth hem sags below its nominal height, by about 6 at kMidX + 20, so the slit starts
      // at kKneeY + 14 although the skirt was given kKneeY + 10.
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, kMidX + 20, kKneeY + 14); cairo_line_to(c2, kMidX + 14, kKneeY - 30); }, line, 3);
      break;
    case 11:                                                     // long mermaid skirt
      patterned(cr, patternAt(n + 4), col, 1, [&] {
        shadedShape(cr, [=](cairo_t* c2) {
          cairo_move_to(c2, kWaistX - 2, top); cairo_line_to(c2, 2 * kMidX - kWaistX + 2, top);
          // The side narrows to control points 46 from the middle at the knee and then opens to 90
          // at the hem. That double bend is beyond `skirtPath`, so the outline is written out
          // here, with the left side mirroring the right by hand.
          cairo_curve_to(c2, 2 * kMidX - kWaistX + 6, kHipY, kMidX + 46, kKneeY, kMidX + 90, kAnkleY + 16);
          cairo_curve_to(c2, kMidX + 40, kAnkleY + 4, kMidX - 40, kAnkleY + 4, kMidX - 90, kAnkleY + 16);
          cairo_curve_to(c2, kMidX - 46, kKneeY, kWaistX - 6, kHipY, kWaistX - 2, top); cairo_close_path(c2);
        }, col, line, kLine, top, kAnkleY);
      });
      break;
    case 12:                                                     // shorts on crossed suspenders
      legs(kHipY + 26, 4);
      // Each strap runs from one side of the waist to the opposite shoulder, which makes them
      // cross. The round caps, 4 in radius, reach down to kWaistY + 4, and the waistband painted
      // after the switch starts at kWaistY + 2 and so overlaps the ends.
      strokeShape(cr, [](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 40, kWaistY); cairo_line_to(c2, kMidX + 44, kShoulderY - 4);
        cairo_move_to(c2, kMidX + 40, kWaistY); cairo_line_to(c2, kMidX - 44, kShoulderY - 4);
      }, darker(col, 0.3), 8);
      break;
    case 13:                                                     // high-waisted trousers with buttons
      legs(kAnkleY - 4, 10);
      // This raised band spans kWaistY - 30 to kWaistY + 6, ending exactly where the trousers
      // begin. It stands in for the common waistband, which is skipped for this option below.
      band(kWaistY - 30, 36, col);
      for (int k = 0; k < 2; ++k)
        flatShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kMidX - 10 + k * 20, kWaistY - 12, 5, 5); }, hex(0xffe27a), kInk, 2);
      break;
    case 14:                                                     // three tiers of ruffles
      // Tiers go from the longest to the shortest, each one shorter, narrower and lighter than the
      // one before, so every hem stays visible below the tier above it.
      skirt(kKneeY, 104, 0, darker(col, 0.06));
      skirt(kHipY + 36, 90, 0, col);
      skirt(kHipY, 74, 0, lighter(col, 0.12));
      break;
    case 15:                                                     // wrap skirt, longer on one side
      patterned(cr, patternAt(n + 4), col, 1, [&] {
        shadedShape(cr, [=](cairo_t* c2) {
          cairo_move_to(c2, kWaistX - 2, top); cairo_line_to(c2, 2 * kMidX - kWaistX + 2, top);
          // The hem slants from kHipY + 20 on the right to kKneeY + 10 on the left. This outline
          // is uneven on purpose, so it must not go through `symmetric`.
          cairo_line_to(c2, kMidX + 80, kHipY + 20); cairo_line_to(c2, kMidX - 90, kKneeY + 10); cairo_close_path(c2);
        }, col, line, kLine, top, kKneeY);
      });
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, 2 * kMidX - kWaistX - 6, kWaistY + 18, 9, 9); }, kWhite, line, 2);
      break;
    case 16:                                                     // bike shorts with a side stripe
      legs(kHipY + 46, -6);
      symmetric(cr, kMidX, [&] { strokeShape(cr, [top](cairo_t* c2) { cairo_move_to(c2, kLegOuter - 2, top + 10); cairo_line_to(c2, kLegOuter - 4, kHipY + 44); }, kWhite, 5); });
      break;
    default:                                                     // sweatpants with a drawstring
      legs(kAnkleY - 2, 4);
      // The band is painted before the cords, which start at kWaistY + 14, inside its span of
      // kWaistY to kWaistY + 18, and hang over it.
      band(top - 6, 18, darker(col, 0.1));
      for (int k : {-1, 1})
        strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, kMidX + k * 6, kWaistY + 14); cairo_line_to(c2, kMidX + k * 12, kWaistY + 44); }, kWhite, 3);
      // Leaving here skips the common waistband, which would otherwise be painted over the wider
      // band and the tops of the cords.
      return;
  }
  // The common waistband comes last so that it covers the garment's top edge and the upper ends of
  // whatever was drawn there.
  if (n != 13) band(top - 4, 14, darker(col, 0.15));
}

// Trousers, shorts, skirts and capris times the patterns.
void drawTrousers(int i, Canvas& c) {
  // Numbers from 24 on belong to the newer cuts, which count from 0 again. What remains gives rows
  // 0 to 5 of four kinds each.
  if (i >= 24) return drawNewerTrousers(i - 24, c);
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 8), line = lineFor(col);
  int kind = i % 4, row = i / 4;  // long, shorts, skirt, capri
  // The pattern depends on both row and kind, so the four cuts of one row differ. Option 17 is
  // kind 1 in row 4: shorts with overall straps and pattern number 13.
  Pattern look = patternAt(row * 3 + kind);
  double top = kWaistY + 6;
  if (kind == 2) {
    // The length steps through three values with the option number: option 6 ends at kHipY + 40,
    // option 10 at kHipY + 54 and option 2 at kHipY + 68.
    double hem = kHipY + 40 + (i % 3) * 14, flare = 70 + (i % 2) * 20;
    auto skirt = [&](cairo_t* c2) {
      cairo_move_to(c2, kWaistX - 2, top);
      cairo_line_to(c2, 2 * kMidX - kWaistX + 2, top);
      cairo_line_to(c2, kMidX + flare, hem);
      cairo_line_to(c2, kMidX - flare, hem);
      cairo_close_path(c2);
    };
    patterned(cr, look, col, 1, [&] { shadedShape(cr, skirt, col, line, kLine, top, hem); });
    // Five pleat lines fan out: they stand 14 apart near the waist and flare / 2.6 apart at the
    // hem, about 27 for a flare of 70. They stop 2 short of the hem to stay off its outline.
    for (int k = -2; k <= 2; ++k)
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, kMidX + k * 14, top + 8); cairo_line_to(c2, kMidX + k * flare / 2.6, hem - 2); }, darker(col, 0.2), 2.5);
  } else {
    double hem = kind == 0 ? kAnkleY - 4 : kind == 1 ? kHipY + 30 : kKneeY + 20;
    auto legs = [&](cairo_t* c2) {
      cairo_move_to(c2, kWaistX - 4, top);
      cairo_line_to(c2, 2 * kMidX - kWaistX + 4, top);
      cairo_curve_to(c2, 2 * kMidX - kHipX + 6, kHipY - 10, 2 * kMidX - kLegOuter + 4, hem - 60, 2 * kMidX - kLegOuter + 6, hem);
      cairo_line_to(c2, kMidX + 4, hem);
      cairo_line_to(c2, kMidX + 2, kHipY + 8);
      cairo_line_to(c2, kMidX - 2, kHipY + 8);
      cairo_line_to(c2, kMidX - 4, hem);
      cairo_line_to(c2, kLegOuter - 6, hem);
      cairo_curve_to(c2, kLegOuter - 4, hem - 60, kHipX - 6, kHipY - 10, kWaistX - 4, top);
      cairo_close_path(c2);
    };
    patterned(cr, look, col, 1, [&] { shadedShape(cr, legs, col, line, kLine, top, hem); });
    // Rows 1, 3 and 5 get cuffs. The rectangle runs from kLegOuter - 6 to kMidX - 4, the same
    // edges the leg has at its hem, so the two must be changed together.
    if (row % 2 == 1)  // rolled cuffs
      symmetric(cr, kMidX, [&] { flatShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, kLegOuter - 6, hem - 14, kMidX - kLegOuter + 2, 14); }, lighter(col, 0.2), line, 3); });
  }
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kWaistX - 4, top - 4, 2 * (kMidX - kWaistX) + 8, 14, 5); }, darker(col, 0.15), line, 3);
  if (row == 4)  // overall straps
    symmetric(cr, kMidX, [&] {
      // The strap ends at kWaistY + 4, 2 below the upper edge of the waistband, so no gap shows
      // between them. The button's x of kMidX - 37 is the middle of the 14-wide strap.
      flatShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, kMidX - 44, kShoulderY - 4, 14, kWaistY - kShoulderY + 8); }, darker(col, 0.1), line, 3);
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX - 37, kWaistY - 10, 5, 5); }, hex(0xffe27a), line, 2);
    });
}

// The socks added after the second set: six kinds (a folded cuff, slouchy
// leg warmers, open-footed stirrups, a lace top, bows at the top, a ribbon
// wound round the leg), each at the ankle, the knee or over it.
void drawNewerSocks(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  // `height` indexes the three entries of `tops`, so `n` must stay below 18; more options need
  // more heights. For example, n = 10 gives kind 4 at height 1, a bow at the knee.
  const int kind = n % 6, height = n / 6;
  Rgb col = cloth(n * 5 + 3), line = lineFor(darker(col, 0.2));
  const double tops[] = {kAnkleY - 24, kKneeY - 6, kHipY + 16};
  const double top = tops[height];
  symmetric(cr, kMidX, [&] {
    auto sock = [&](cairo_t* c2) {
      // `t` tells how far down the leg the sock's top lies: 0 at kHipY - 16 and 1 at the ankle.
      // The top edge narrows with it, 10 on the outside and 6 on the inside, to follow the leg's
      // taper.
      const double t = (top - (kHipY - 16)) / (kAnkleY - kHipY + 16);
      const double out = kind == 1 ? 10 : 0;  // leg warmers stand off the leg
      cairo_move_to(c2, kLegOuter - 2 + 10 * t - out, top);
      cairo_line_to(c2, kLegInner + 2 - 6 * t + out, top);
      // Leg warmers get a zigzag side: the odd steps stand 6 further out than the even ones. The
      // fourth step lands on kAnkleY, where the foot curve takes over. Dividing by 4.0 keeps the
      // fractions.
      if (kind == 1)
        for (int k = 1; k <= 4; ++k) cairo_line_to(c2, kLegInner + 2 + out + (k % 2) * 6, top + (kAnkleY - top) * k / 4.0);
      else
        cairo_line_to(c2, kLegInner - 2, kAnkleY);
      if (kind == 2) {  // a stirrup under the arch, the toes and heel bare
        cairo_line_to(c2, kFootX + 10, kFootY + 8);
        cairo_line_to(c2, kFootX - 10, kFootY + 8);
      } else {
        cairo_curve_to(c2, kFootX + 30, kFootY + 18, kFootX - 30, kFootY + 18, kLegOuter + 6, kAnkleY);
      }
      // The outer side is walked upwards, hence the count from 3 down to 1. Going the other way
      // would make the outline cross itself.
      if (kind == 1)
        for (int k = 3; k >= 1; --k) cairo_line_to(c2, kLegOuter - 2 - out - (k % 2) * 6, top + (kAnkleY - top) * k / 4.0);
      cairo_close_path(c2);
    };
    patterned(cr, patternAt(n + 2), col, 0.6, [&] { shadedShape(cr, sock, col, line, kLine, top, kFootY + 14); });
    // The outline is stroked again once `patterned` has returned, so it lies on top of everything
    // painted there.
    strokeShape(cr, sock, line, kLine);
    switch (kind) {
      case 0:  // a wide folded cuff
        flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kLegOuter - 6, top - 4, kLegInner - kLegOuter + 12, 22, 6); }, lighter(col, 0.25), line, 3);
        break;
      case 3:  // a lace top
        for (int k = 0; k < 5; ++k)
          flatShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kLegOuter + 2 + k * 9, top, 6, M_PI, 2 * M_PI); cairo_close_path(c2); }, kWhite, line, 1.5);
        break;
      case 4:  // a bow at the top
        flatShape(cr, [&](cairo_t* c2) {
          double x = kLegOuter + 14, y = top + 4;
          cairo_move_to(c2, x, y); cairo_line_to(c2, x - 18, y - 12); cairo_line_to(c2, x - 18, y + 12); cairo_close_path(c2);
          cairo_move_to(c2, x, y); cairo_line_to(c2, x + 18, y - 12); cairo_line_to(c2, x + 18, y + 12); cairo_close_path(c2);
        }, hex(0xff6f8f), kInk, 2);
        break;
      case 5:  // a ribbon wound round the leg
        // The number of turns follows the sock's length. An ankle sock, with its top at kAnkleY -
        // 24, gets one turn at kAnkleY - 16, as the next would fall at kAnkleY + 6, past the
        // limit.
        for (double y = top + 8; y < kAnkleY - 4; y += 22)
          strokeShape(cr, [y](cairo_t* c2) { cairo_move_to(c2, kLegOuter - 2, y); cairo_line_to(c2, kLegInner + 2, y + 14); }, hex(0xffffff), 5);
        break;
      default: break;
    }
  });
}

// Socks: four heights times the patterns, frilled on every third row.
void drawSocks(int i, Canvas& c) {
  if (i >= 24) return drawNewerSocks(i - 24, c);
  cairo_t* cr = c.cr();
  int height = i % 4, row = i / 4;
  // Rows 0 and 3 are white and the others take a cloth colour. The outline is derived from a
  // darkened copy of the colour.
  Rgb col = row % 3 == 0 ? kWhite : cloth(i * 7 + 2), line = lineFor(darker(col, 0.2));
  // The entries are not sorted by length: the last, kKneeY + 30, lies between the ankle and knee
  // heights. Reordering them would change what existing option numbers look like.
  const double tops[] = {kAnkleY - 30, kKneeY - 10, kHipY + 20, kKneeY + 30};
  double top = tops[height];
  Pattern look = patternAt(row * 2 + height);
  symmetric(cr, kMidX, [&] {
    auto sock = [&](cairo_t* c2) {
      // The same taper as in `drawNewerSocks`: the top edge narrows as it moves from hip to ankle.
      double t = (top - (kHipY - 16)) / (kAnkleY - kHipY + 16);
      cairo_move_to(c2, kLegOuter - 2 + 10 * t, top);
      cairo_line_to(c2, kLegInner + 2 - 6 * t, top);
      cairo_line_to(c2, kLegInner - 2, kAnkleY);
      cairo_curve_to(c2, kFootX + 30, kFootY + 18, kFootX - 30, kFootY + 18, kLegOuter + 6, kAnkleY);
      cairo_close_path(c2);
    };
    patterned(cr, look, col, 0.6, [&] { shadedShape(cr, sock, col, line, kLine, top, kFootY + 14); });
    strokeShape(cr, sock, line, kLine);
    // Rows 2 and 5 get the frill, four ellipses centred on the top edge. At 14 wide and 11 apart
    // they overlap into one trim.
    if (row % 3 == 2)  // frill at the top
      for (int k = 0; k < 4; ++k)
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kLegOuter + 4 + k * 11, top, 7, 6); }, kWhite, line, 2);
  });
}

// The shoes added after the second set: nine kinds, each plain or with
// little wings at the ankle.
void drawNewerShoes(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  // The first nine numbers are plain and the later ones repeat the kinds with wings: n = 11 is
  // kind 2, the rain boot, winged.
  const int kind = n % 9;
  const bool wings = n >= 9;
  Rgb col = cloth(n * 7 + 9), line = lineFor(col);
  symmetric(cr, kMidX, [&] {
    // `shaft` is the height of the opening, `toe` lengthens the front and `sole` is the sole's
    // thickness, 0 for none. A shaft below kAnkleY + 4, as on the ballet flat, leaves the opening
    // lower than both sides, which gives a low-cut shoe.
    auto boot = [&](double shaft, double toe, double sole) {
      auto shape = [=](cairo_t* c2) {
        cairo_move_to(c2, kLegOuter, shaft);
        cairo_line_to(c2, kLegInner + 2, shaft);
        cairo_line_to(c2, kLegInner + 4, kAnkleY + 4);
        cairo_curve_to(c2, kFootX + 34 + toe, kFootY - 4, kFootX + 32 + toe, kFootY + 20, kFootX + 10 + toe, kFootY + 20);
        cairo_line_to(c2, kFootX - 22, kFootY + 20);
        cairo_curve_to(c2, kFootX - 34, kFootY + 20, kFootX - 36, kFootY - 2, kLegOuter, kAnkleY);
        cairo_close_path(c2);
      };
      shadedShape(cr, shape, col, line, kLine, shaft, kFootY + 20);
      // The lower edge stays at kFootY + 22 whatever the thickness, so a thicker sole grows
      // upwards over the shoe. Its width grows with `toe` to stay under the longer front.
      if (sole > 0) flatShape(cr, [=](cairo_t* c2) { roundRectPath(c2, kFootX - 34, kFootY + 22 - sole, 68 + toe, sole, 4); }, kWhite, line, 3);
    };
    switch (kind) {
      case 0:  // high-top sneaker with a toe cap and laces
        boot(kAnkleY - 40, 0, 14);
        flatShape(cr, [](cairo_t* c2) { cairo_arc(c2, kFootX + 18, kFootY + 10, 16, M_PI, 2 * M_PI); cairo_close_path(c2); }, kWhite, kInk, 2);
        for (int k = 0; k < 4; ++k)
          strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, kLegOuter + 8, kAnkleY - 34 + k * 9); cairo_line_to(c2, kLegInner - 6, kAnkleY - 30 + k * 9); }, kWhite, 3);
        break;
      case 1:  // strappy sandal
        // The sandal does not call `boot`: it has just a sole and straps, and whatever lies
        // underneath shows between them.
        flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kFootX - 34, kFootY + 12, 68, 10, 4); }, hex(0xc9a37a), kInk, 2.5);
        for (double y : {kAnkleY - 6, kFootY + 2})
          strokeShape(cr, [y](cairo_t* c2) { cairo_move_to(c2, kLegOuter + 2, y); cairo_line_to(c2, kLegInner + 4, y + 4); }, col, 6);
        strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, kFootX + 14, kFootY + 12); cairo_line_to(c2, kFootX + 6, kFootY - 4); }, col, 6);
        break;
      case 2:  // tall rain boot, rounded
        boot(kKneeY - 4, 4, 8);
        // The rim spans kKneeY - 10 to kKneeY + 4 and so covers the edge of the opening at kKneeY
        // - 4.
        flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kLegOuter - 4, kKneeY - 10, kLegInner - kLegOuter + 12, 14, 6); }, darker(col, 0.15), line, 3);
        break;
      case 3:  // ballet flat with ribbons laced up the leg
        boot(kAnkleY + 6, 0, 0);
        strokeShape(cr, [](cairo_t* c2) {
          cairo_move_to(c2, kLegOuter + 2, kAnkleY + 4);
          // The ribbon is one open line that switches sides while climbing. Each point is 15 above
          // the last after the first rise of 18, and the fourth round ends at kAnkleY - 119.
          for (int k = 0; k < 4; ++k) {
            cairo_line_to(c2, kLegInner, kAnkleY - 14 - k * 30);
            cairo_line_to(c2, kLegOuter, kAnkleY - 29 - k * 30);
          }
        }, hex(0xffc9d6), 4);
        break;
      case 4:  // pointed heel
        boot(kAnkleY + 4, 14, 0);
        // The heel starts at kFootY + 18, 2 above the bottom of the shoe, so that they join
        // without a gap. The clog's blocks do the same.
        flatShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, kFootX - 30, kFootY + 18, 9, 24); }, darker(col, 0.3), kInk, 2);
        break;
      case 5:  // wooden clog on a block
        boot(kAnkleY + 2, 0, 0);
        flatShape(cr, [](cairo_t* c2) {
          cairo_rectangle(c2, kFootX - 30, kFootY + 18, 16, 22);
          cairo_rectangle(c2, kFootX + 12, kFootY + 18, 16, 22);
        }, hex(0xc9a37a), hex(0x7a5a3a), 2.5);
        break;
      case 6:  // cowboy boot, pointed toe and a stitched shaft
        boot(kKneeY + 6, 18, 6);
        strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, kLegOuter + 10, kKneeY + 30); cairo_curve_to(c2, kFootX, kKneeY + 50, kFootX, kKneeY + 20, kLegInner - 8, kKneeY + 34); }, lighter(col, 0.4), 3);
        break;
      case 7:  // bunny slipper, ears on the toe
        boot(kAnkleY + 6, 6, 0);
        for (int k = 0; k < 2; ++k)
          flatShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kFootX + 6 + k * 14, kFootY - 20, 6, 16); }, col, line, 2.5);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, kFootX + 24, kFootY + 6, 4, 4); }, kInk);
        break;
      // Only kind 8 arrives here. The wheels reach up to kFootY + 21, just under the lower edge of
      // the sole at kFootY + 22, so they touch it.
      default:  // roller skate
        boot(kAnkleY - 30, 0, 10);
        for (int k = 0; k < 2; ++k)
          flatShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kFootX - 18 + k * 40, kFootY + 30, 9, 9); }, hex(0xffe27a), kInk, 2.5);
    }
    if (wings)  // little wings at the ankle
      flatShape(cr, [](cairo_t* c2) {
        // The wing is drawn towards smaller x from the outer edge of the leg. As this still runs
        // inside `symmetric`, the other shoe's wing points outwards too.
        double x = kLegOuter - 2, y = kAnkleY - 10;
        cairo_move_to(c2, x, y); cairo_curve_to(c2, x - 20, y - 30, x - 40, y - 24, x - 40, y - 16);
        cairo_curve_to(c2, x - 30, y - 10, x - 30, y, x - 36, y + 6); cairo_curve_to(c2, x - 20, y + 8, x - 10, y + 6, x, y + 4);
        cairo_close_path(c2);
      }, kWhite, hex(0x9ab0c8), 2.5);
  });
}

// Shoes: six kinds (sneaker, tall boot, mary-jane, loafer, ankle boot,
// slipper), each plain, on a platform sole, with a big bow on the toe, or
// with a fluffy cuff.
void drawShoes(int i, Canvas& c) {
  if (i >= 24) return drawNewerShoes(i - 24, c);
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 10), line = lineFor(col);
  int kind = i % 6, row = i / 6;
  // A platform is the same shoe with a sole of 24 in place of 10. It begins at kFootY - 2 and
  // covers more of the shoe, while the ground line stays put.
  double sole = row == 1 ? 24 : 10;
  symmetric(cr, kMidX, [&] {
    // One opening height for each kind, in the order of `kind`; a new kind needs an entry here as
    // well.
    const double shafts[] = {kAnkleY - 16, kKneeY + 10, kAnkleY + 4, kAnkleY - 4, kAnkleY - 40, kAnkleY + 8};
    double shaft = shafts[kind];
    auto shoe = [&](cairo_t* c2) {
      cairo_move_to(c2, kLegOuter + 2, shaft);
      cairo_line_to(c2, kLegInner, shaft);
      cairo_line_to(c2, kLegInner + 2, kAnkleY + 4);
      cairo_curve_to(c2, kFootX + 34, kFootY - 4, kFootX + 32, kFootY + 20, kFootX + 10, kFootY + 20);
      cairo_line_to(c2, kFootX - 22, kFootY + 20);
      cairo_curve_to(c2, kFootX - 34, kFootY + 20, kFootX - 36, kFootY - 2, kLegOuter + 2, kAnkleY);
      cairo_close_path(c2);
    };
    shadedShape(cr, shoe, col, line, kLine, shaft, kFootY + 20);
    flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kFootX - 34, kFootY + 22 - sole, 68, sole, 4); }, kind == 3 ? darker(col, 0.3) : kWhite, line, 3);
    if (kind == 0)  // sneaker laces
      for (int k = 0; k < 3; ++k)
        strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, kFootX - 8, kAnkleY - 2 + k * 7); cairo_line_to(c2, kFootX + 12, kAnkleY - 2 + k * 7); }, kWhite, 3);
    if (kind == 2) {  // mary-jane strap and button
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, kLegOuter + 4, kAnkleY + 2); cairo_line_to(c2, kLegInner, kAnkleY + 6); }, darker(col, 0.35), 6);
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kFootX + 8, kAnkleY + 4, 5, 5); }, hex(0xffe27a), line, 2);
    }
    if (kind == 5)  // slipper pompom
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kFootX + 4, kFootY, 13, 12); }, kWhite, hex(0xb0a8b8), 2.5);
    if (row == 2)  // a big bow at the ankle
      flatShape(cr, [](cairo_t* c2) {
        double x = kLegOuter + 6, y = kAnkleY - 4;
        cairo_move_to(c2, x, y); cairo_line_to(c2, x - 22, y - 14); cairo_line_to(c2, x - 22, y + 12); cairo_close_path(c2);
        cairo_move_to(c2, x, y); cairo_line_to(c2, x + 22, y - 14); cairo_line_to(c2, x + 22, y + 12); cairo_close_path(c2);
      }, hex(0xff6f8f), kInk, 2.5);
    // The cuff is placed by `shaft`, so it follows the kind: option 19 is kind 1 in row 3, a tall
    // boot with the fluff at kKneeY + 10. The ellipses are 20 wide and 12 apart, so they close
    // into a ring.
    if (row == 3)  // fluffy cuff round the top of the shaft
      for (int k = 0; k < 4; ++k)
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kLegOuter + 2 + k * 12, shaft, 10, 9); }, kWhite, hex(0xb0a8b8), 2);
  });
}

}  // namespace

// Registers two sets for each garment, both in the garment's own folder and served by one draw
// function with one numbering. The base set passes its index through `afterSecondSet`, and the
// "Compra" set adds kFirstBaseOptions to its own. The draw functions then split that number at 24,
// so changing either mapping changes which picture an option gets.
void drawBottoms(SpriteWriter& out) {
  auto both = [&](const char* c, void (*draw)(int, Canvas&)) {
    std::string folder = std::string("Sprites/") + c;
    // `draw` is captured by value because it is a parameter of `both` and ends with each call.
    out.addSet(folder, c, kBaseOptions, kFigureW, kFigureH, [draw](int i, Canvas& cv) { draw(afterSecondSet(i), cv); });
    out.addSet(folder, std::string(c) + "Compra", kSecondSetOptions, kFigureW, kFigureH,
               [draw](int i, Canvas& cv) { draw(kFirstBaseOptions + i, cv); });
  };
  both("pantalon", drawTrousers);
  both("calcetines", drawSocks);
  both("zapatos", drawShoes);
}

}  // namespace quilmera::art
