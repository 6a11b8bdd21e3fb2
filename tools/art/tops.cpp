// Upper-body clothes: shirts ("camiseta"), sweaters ("sueter"), dresses
// ("vestido") and necklaces ("collar"). Own colours; shapes follow the
// figure's torso and arms.
#include "figure.h"
#include "parts.h"

#include <cmath>

namespace quilmera::art {
namespace {

using namespace figure;

// The torso from the shoulders to `hem`, widened by `loose`.
void bodice(cairo_t* cr, double hem, double loose, double neckDrop) {
  // r is l mirrored about kMidX, so loose widens both sides by the same amount and the garment
  // stays centred.
  double l = kShoulderX - loose, r = 2 * kMidX - kShoulderX + loose;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kMidX - 28, kShoulderY - 12);
  // neckDrop sets the control points, not the depth itself: the curve's middle lies at a quarter
  // of the end height plus three quarters of the control height. A neckDrop of 10 puts it 4.5
  // below kShoulderY, and 22 puts it 13.5 below.
  cairo_curve_to(cr, kMidX - 20, kShoulderY + neckDrop, kMidX + 20, kShoulderY + neckDrop, kMidX + 28, kShoulderY - 12);
  cairo_curve_to(cr, r - 10, kShoulderY - 10, r, kShoulderY, r, kShoulderY + 16);
  cairo_curve_to(cr, r - 6, kWaistY - 30, r - 4, hem - 30, r + loose * 0.3, hem);
  cairo_line_to(cr, l - loose * 0.3, hem);
  cairo_curve_to(cr, l + 4, hem - 30, l + 6, kWaistY - 30, l, kShoulderY + 16);
  cairo_curve_to(cr, l, kShoulderY, l + 10, kShoulderY - 10, kMidX - 28, kShoulderY - 12);
  cairo_close_path(cr);
}

// A sleeve over the left arm reaching `reach` (0 shoulder cap .. 1 wrist).
void sleeve(cairo_t* cr, double reach, double puff) {
  // The cuff centre slides along the line from the shoulder to a point 14 above the hand, so a
  // reach of 1 leaves the hand itself uncovered.
  double ex = kShoulderX + (kHandX - kShoulderX) * reach, ey = kShoulderY + (kHandY - 14 - kShoulderY) * reach;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kShoulderX + 16, kShoulderY - 8);
  // The whole puff pushes the outer control points out, but only 0.3 of it widens the cuff on each
  // side: a puff of 14 adds 4.2 there, which gathers the sleeve at its end.
  cairo_curve_to(cr, kShoulderX - 22 - puff, kShoulderY - 6, kShoulderX - 24 - puff, ey - 20, ex - 18 - puff * 0.3, ey);
  cairo_line_to(cr, ex + 16 + puff * 0.3, ey + 2);
  cairo_curve_to(cr, kShoulderX + 10, kShoulderY + 40, kShoulderX + 20, kShoulderY + 20, kShoulderX + 24, kShoulderY + 8);
  cairo_close_path(cr);
}

// Decorates the cloth inside `area` only. Callers pass an index reduced modulo 6, and kind 0 falls
// to the default and leaves the cloth plain. They stroke the garment's outline again afterwards,
// because the pattern paints over the inner half of that line.
void pattern(cairo_t* cr, int kind, Rgb base, const Shape& area) {
  Rgb accent = kind % 2 ? kWhite : darker(base, 0.18);
  clipped(cr, area, [&] {
    switch (kind) {
      case 1:
        for (int k = 0; k < 10; ++k)
          fillShape(cr, [k](cairo_t* c2) { cairo_rectangle(c2, 0, kShoulderY + k * 24, 512, 10); }, accent, 0.7);
        break;
      case 2:
        // Odd rows shift by 8, half the column spacing of 16, which staggers the dots.
        for (int y = 0; y < 12; ++y)
          for (int x = 0; x < 14; ++x)
            fillShape(cr, [x, y](cairo_t* c2) { ellipsePath(c2, 150 + x * 16 + (y % 2) * 8, kShoulderY + y * 18, 3.5, 3.5); }, accent, 0.8);
        break;
      case 3:
        flatShape(cr, [](cairo_t* c2) { heartPath(c2, kMidX, kWaistY - 30, 22); }, kWhite, lineFor(base), 3);
        break;
      case 4:
        flatShape(cr, [](cairo_t* c2) { starPath(c2, kMidX, kWaistY - 30, 24, 11, 5); }, hex(0xffe27a), lineFor(base), 3);
        break;
      case 5:
        for (int k = 0; k < 8; ++k)
          fillShape(cr, [k](cairo_t* c2) { cairo_rectangle(c2, 160 + k * 26, 0, 10, 768); }, accent, 0.5);
        break;
      default: break;
    }
  });
}

// The cut comes from remainders of i: hem by 3, sleeves by 4, neckline by 2 and pattern by 6, so
// it repeats every 12 shirts. Shirts 0 and 12 share all four, but 12 also has the collar, since 12
// % 5 is 2.
void drawShirt(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 7), line = lineFor(col);
  double hem = kHipY - 20 + (i % 3) * 8;
  double reach = (i % 4) * 0.18;  // tank .. elbow sleeves
  // The fill, the pattern's clip and the final outline all use this one path, so they cannot drift
  // apart when the hem or neckline changes.
  auto body = [&](cairo_t* c2) { bodice(c2, hem, 4, 10 + (i % 2) * 12); };
  // A reach of 0 means no sleeve at all; the other steps become 0.28, 0.46 and 0.64 once 0.1 is
  // added. Sleeves go down before the body so that it covers their inner ends.
  if (reach > 0) symmetric(cr, kMidX, [&] { shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, reach + 0.1, 0); }, col, line, kLine, kShoulderY, kHandY); });
  shadedShape(cr, body, col, line, kLine, kShoulderY, hem);
  pattern(cr, i % 6, col, body);
  strokeShape(cr, body, line, kLine);
  if (i % 5 == 2)  // sailor collar
    flatShape(cr, [](cairo_t* c2) {
      cairo_move_to(c2, kMidX - 60, kShoulderY - 8); cairo_line_to(c2, kMidX, kShoulderY + 50); cairo_line_to(c2, kMidX + 60, kShoulderY - 8);
      cairo_line_to(c2, kMidX + 30, kShoulderY - 10); cairo_line_to(c2, kMidX, kShoulderY + 20); cairo_line_to(c2, kMidX - 30, kShoulderY - 10);
      cairo_close_path(c2);
    }, kWhite, line, 3);
  // Indices from 18 up come from the second addSet call in drawTops, which adds 18 to its own
  // index.
  if (i >= 18)  // second set: a ribbon at the neck
    flatShape(cr, [](cairo_t* c2) { heartPath(c2, kMidX, kShoulderY + 14, 14); }, hex(0xff6f8f), kInk, 3);
}

void drawSweater(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 3), line = lineFor(col);
  double hem = kHipY - 4 + (i % 2) * 14;
  double puff = (i % 3) * 6;
  auto body = [&](cairo_t* c2) { bodice(c2, hem, 10, 6); };
  // The cuff is painted after its sleeve, and its lower edge at kHandY - 14 is exactly where a
  // sleeve of reach 1 ends.
  symmetric(cr, kMidX, [&] {
    shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, 1.0, puff); }, col, line, kLine, kShoulderY, kHandY);
    flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kHandX - 18, kHandY - 26, 38, 12, 5); }, darker(col, 0.12), line, 3);
  });
  shadedShape(cr, body, col, line, kLine, kShoulderY, hem);
  // The ribs run the full canvas height and rely on the clip to end at the body. They come before
  // the pattern, so motifs lie on top of the knit.
  clipped(cr, body, [&] {  // knit ribs
    for (int k = 0; k < 12; ++k)
      strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, 180 + k * 14, 0); cairo_line_to(c2, 180 + k * 14, 768); }, darker(col, 0.07), 2);
  });
  // The offset of 3 gives sweater 0 the heart, while sweaters 3, 9, 15 and 21 are the plain ones.
  pattern(cr, (i + 3) % 6, col, body);
  // The hem band follows the pattern so that stripes and dots do not run across it.
  flatShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, kShoulderX - 8, hem - 14, 2 * (kMidX - kShoulderX) + 16, 14); }, darker(col, 0.12), line, 3);
  strokeShape(cr, body, line, kLine);
  // Cairo's y axis points down, so angles 0 to pi trace the lower half of the circle, down to 34
  // below kShoulderY.
  if (i % 4 == 1)  // hood behind the neck
    flatShape(cr, [](cairo_t* c2) { cairo_arc(c2, kMidX, kShoulderY - 6, 40, 0, M_PI); }, darker(col, 0.1), line, 3);
  if (i % 4 == 3)  // cardigan buttons
    for (int k = 0; k < 4; ++k)
      flatShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kMidX, kShoulderY + 30 + k * 26, 5, 5); }, kWhite, line, 2);
}

void drawDress(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 3 + 4), line = lineFor(col);
  double hem = kKneeY - 20 + (i % 3) * 30;
  double flare = 60 + (i % 4) * 22;
  // Bodice and skirt are two subpaths of one path. The skirt starts 4 above the bodice's lower
  // edge so no gap shows at the waist, and both run the same way round, so Cairo's default winding
  // rule keeps the overlap filled.
  auto dress = [&](cairo_t* c2) {
    bodice(c2, kWaistY, 2, 14);
    cairo_new_sub_path(c2);
    cairo_move_to(c2, kWaistX - 2, kWaistY - 4);
    cairo_line_to(c2, 2 * kMidX - kWaistX + 2, kWaistY - 4);
    cairo_curve_to(c2, 2 * kMidX - kWaistX + 30, kWaistY + 40, kMidX + flare, hem - 40, kMidX + flare, hem);
    // The hem runs from right to left in six pieces of flare / 3: a flare of 60 gives stops at 60,
    // 40, 20, 0, -20, -40 and -60 from the middle. Odd dresses get scallops that dip 10.5 below
    // the hem, even ones a straight edge.
    for (int k = 0; k < 6; ++k) {
      double x0 = kMidX + flare - k * flare / 3, x1 = x0 - flare / 3;
      if (i % 2) cairo_curve_to(c2, x0 - 4, hem + 14, x1 + 4, hem + 14, x1, hem);
      else cairo_line_to(c2, x1, hem);
    }
    cairo_curve_to(c2, kMidX - flare, hem - 40, kWaistX - 30, kWaistY + 40, kWaistX - 2, kWaistY - 4);
    cairo_close_path(c2);
  };
  if (i % 3 == 1) symmetric(cr, kMidX, [&] { shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, 0.2, 14); }, col, line, kLine, kShoulderY, kHandY); });
  shadedShape(cr, dress, col, line, kLine, kShoulderY, hem);
  pattern(cr, (i + 1) % 6, col, dress);
  strokeShape(cr, dress, line, kLine);
  // The belt must come after the outline, which also traces the bodice's lower edge and the
  // skirt's top; it spans kWaistY - 12 to kWaistY + 4 and so lies over both.
  flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kWaistX - 4, kWaistY - 12, 2 * (kMidX - kWaistX) + 8, 16, 6); }, i % 2 ? kWhite : darker(col, 0.2), line, 3);
  if (i % 4 == 0 || i >= 18)
    flatShape(cr, [](cairo_t* c2) { heartPath(c2, kMidX, kWaistY - 4, 14); }, hex(0xff6f8f), kInk, 3);
}

void drawNecklace(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 1), line = lineFor(col);
  double y = kShoulderY - 4;
  switch (i % 6) {
    case 0:  // pearls
      for (int k = 0; k < 11; ++k) {
        // The angles run from 0.15 pi to 0.85 pi, evenly about 0.5 pi, so the sixth pearl hangs
        // lowest in the centre.
        double a = M_PI * (0.15 + k * 0.07);
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + 46 * std::cos(a), y - 10 + 30 * std::sin(a), 6, 6); }, hex(0xfff8f0), hex(0xa89a90), 2);
      }
      break;
    case 1:  // heart pendant
      // The chain's lowest point is y + 20, just above the pendant's centre at y + 26.
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX, y - 20, 40, M_PI * 0.2, M_PI * 0.8); }, hex(0xc8952a), 3);
      flatShape(cr, [&](cairo_t* c2) { heartPath(c2, kMidX, y + 26, 14); }, col, line, 3);
      break;
    case 2:  // bow tie
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, kMidX, y + 4); cairo_line_to(c2, kMidX - 28, y - 10); cairo_line_to(c2, kMidX - 28, y + 18); cairo_close_path(c2);
        cairo_move_to(c2, kMidX, y + 4); cairo_line_to(c2, kMidX + 28, y - 10); cairo_line_to(c2, kMidX + 28, y + 18); cairo_close_path(c2);
      }, col, line, 3);
      // Drawn last, the knot hides the point where the two triangles meet.
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, y + 4, 7, 8); }, darker(col, 0.15), line, 3);
      break;
    case 3:  // choker with bell
      flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kMidX - 22, kNeckTop + 20, 44, 12, 5); }, col, line, 3);
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, kNeckTop + 42, 10, 10); }, hex(0xffd86a), hex(0x9a7a2a), 3);
      break;
    case 4:  // scarf
      shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kMidX - 46, y - 22, 92, 30, 14); }, col, line, kLine, y - 22, y + 8);
      shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kMidX + 12, y - 4, 28, 80, 10); }, col, line, kLine, y, y + 80);
      break;
    default:  // star pendant
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX, y - 20, 40, M_PI * 0.2, M_PI * 0.8); }, hex(0xb0b0c0), 3);
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX, y + 26, 16, 7, 5); }, hex(0xffe27a), hex(0x9a7a2a), 3);
  }
  // An even i always has an even i % 6, so the gem lands on pearls, bow ties and scarves, never on
  // the choker or the two pendants that already fill this spot.
  if (i >= 6 && i % 2 == 0)  // a gem in the middle
    flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX, y + 26, 8, 5, 4); }, hex(0xbfefff), hex(0x4a8ab0), 2);
}

}  // namespace

void drawTops(SpriteWriter& out) {
  auto both = [&](const char* c, void (*draw)(int, Canvas&)) {
    std::string folder = std::string("Sprites/") + c;
    out.addSet(folder, c, 18, kFigureW, kFigureH, draw);
    // Both sets share a folder and differ by name. Here the index 0 to 5 becomes 18 to 23, so each
    // draw function must handle 0 to 23. The lambda copies the draw pointer, so it does not depend
    // on this call's parameter.
    out.addSet(folder, std::string(c) + "Compra", 6, kFigureW, kFigureH, [draw](int i, Canvas& cv) { draw(18 + i, cv); });
  };
  both("camiseta", drawShirt);
  both("sueter", drawSweater);
  both("vestido", drawDress);
  both("collar", drawNecklace);
}

}  // namespace quilmera::art
