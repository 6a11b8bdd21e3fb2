// Upper-body clothes: shirts ("camiseta"), sweaters ("sueter"), dresses
// ("vestido") and necklaces ("collar"). Own colours; shapes follow the
// figure's torso and arms.
#include "figure.h"
#include "parts.h"
#include "patterns.h"

#include <cmath>

namespace quilmera::art {
namespace {

using namespace figure;

// The torso from the shoulders to `hem`, widened by `loose`.
void bodice(cairo_t* cr, double hem, double loose, double neckDrop) {
  double l = kShoulderX - loose, r = 2 * kMidX - kShoulderX + loose;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kMidX - 28, kShoulderY - 12);
  cairo_curve_to(cr, kMidX - 20, kShoulderY + neckDrop, kMidX + 20, kShoulderY + neckDrop, kMidX + 28, kShoulderY - 12);
  cairo_curve_to(cr, r - 10, kShoulderY - 10, r, kShoulderY, r, kShoulderY + 16);
  cairo_curve_to(cr, r - 6, kWaistY - 30, r - 4, hem - 30, r + loose * 0.3, hem);
  cairo_line_to(cr, l - loose * 0.3, hem);
  cairo_curve_to(cr, l + 4, hem - 30, l + 6, kWaistY - 30, l, kShoulderY + 16);
  cairo_curve_to(cr, l, kShoulderY, l + 10, kShoulderY - 10, kMidX - 28, kShoulderY - 12);
  cairo_close_path(cr);
}

// A sleeve over the left arm reaching `reach` (0 shoulder cap .. 1 wrist);
// `puff` rounds the shoulder out, `loose` widens the upper arm (an outer
// layer, with room for the sleeves worn under it).
void sleeve(cairo_t* cr, double reach, double puff, double loose = 0) {
  double ex = kShoulderX + (kHandX - kShoulderX) * reach, ey = kShoulderY + (kHandY - 14 - kShoulderY) * reach;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kShoulderX + 16, kShoulderY - 8);
  cairo_curve_to(cr, kShoulderX - 22 - puff - loose, kShoulderY - 6 - loose * 0.5, kShoulderX - 24 - puff - loose * 1.4,
                 ey - 20 - loose * 1.6, ex - 18 - puff * 0.3, ey);
  cairo_line_to(cr, ex + 16 + puff * 0.3, ey + 2);
  cairo_curve_to(cr, kShoulderX + 10, kShoulderY + 40, kShoulderX + 20, kShoulderY + 20, kShoulderX + 24, kShoulderY + 8);
  cairo_close_path(cr);
}

// How much looser a sweater's upper arm is than a plain sleeve: enough to
// hold every shirt sleeve and dress sleeve worn under it.
constexpr double kSweaterRoom = 22;
// Short puffed sleeves under a sweater, kept small enough to fit in it.
constexpr double kDressPuff = 4;

// The shirts added after the second set: six cuts (V neck, off the
// shoulder, a round collar, a buttoned front, cropped, a flared peplum), each
// sleeveless, with short puffed sleeves or with long ones.
void drawNewerShirt(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(n * 5 + 6), line = lineFor(col);
  const int cut = n % 6, sleeves = n / 6;
  const double hem = cut == 4 ? kWaistY - 14 : kHipY - 16;
  const double reach = sleeves == 0 ? 0 : sleeves == 1 ? 0.22 : 0.96;
  auto body = [&](cairo_t* c2) {
    if (cut == 1) {  // off the shoulder: a straight top edge across the chest
      cairo_new_sub_path(c2);
      cairo_move_to(c2, kShoulderX - 4, kShoulderY + 10);
      cairo_curve_to(c2, kMidX - 60, kShoulderY + 2, kMidX + 60, kShoulderY + 2, 2 * kMidX - kShoulderX + 4, kShoulderY + 10);
      cairo_curve_to(c2, 2 * kMidX - kShoulderX, kWaistY - 30, 2 * kMidX - kShoulderX + 2, hem - 30, 2 * kMidX - kShoulderX + 2, hem);
      cairo_line_to(c2, kShoulderX - 2, hem);
      cairo_curve_to(c2, kShoulderX - 2, hem - 30, kShoulderX, kWaistY - 30, kShoulderX - 4, kShoulderY + 10);
      cairo_close_path(c2);
    } else {
      bodice(c2, hem, 4, cut == 0 ? 56 : 10);
    }
  };
  patterned(cr, patternAt(n + 3), col, 1, [&] {
    if (reach > 0)
      symmetric(cr, kMidX, [&] {
        shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, reach, sleeves == 1 ? kDressPuff : 0); }, col, line, kLine, kShoulderY, kHandY);
      });
    shadedShape(cr, body, col, line, kLine, kShoulderY, hem);
  });
  strokeShape(cr, body, line, kLine);
  if (sleeves == 2)  // cuffs
    symmetric(cr, kMidX, [&] {
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kHandX - 16, kHandY - 30, 34, 10, 4); }, kWhite, line, 2.5);
    });
  switch (cut) {
    case 0:  // a V neck with a trim
      strokeShape(cr, [](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 28, kShoulderY - 10); cairo_line_to(c2, kMidX, kShoulderY + 40); cairo_line_to(c2, kMidX + 28, kShoulderY - 10);
      }, kWhite, 5);
      break;
    case 2:  // a round collar
      symmetric(cr, kMidX, [&] {
        flatShape(cr, [](cairo_t* c2) {
          const double y = kShoulderY + 12;  // below the neckline of a sweater worn over it
          cairo_move_to(c2, kMidX - 4, y);
          cairo_curve_to(c2, kMidX - 12, y + 30, kMidX - 50, y + 26, kMidX - 50, y + 2);
          cairo_curve_to(c2, kMidX - 46, y - 10, kMidX - 24, y - 10, kMidX - 4, y);
          cairo_close_path(c2);
        }, kWhite, line, 3);
      });
      break;
    case 3:  // a buttoned front
      strokeShape(cr, [hem](cairo_t* c2) { cairo_move_to(c2, kMidX, kShoulderY + 2); cairo_line_to(c2, kMidX, hem); }, line, 3);
      for (int k = 0; k < 4; ++k)
        flatShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kMidX, kShoulderY + 20 + k * 28, 5, 5); }, kWhite, line, 2);
      break;
    case 5:  // a flared peplum below the waist
      flatShape(cr, [](cairo_t* c2) {
        cairo_move_to(c2, kWaistX - 2, kWaistY);
        cairo_line_to(c2, 2 * kMidX - kWaistX + 2, kWaistY);
        for (int k = 0; k < 5; ++k) {
          double x0 = 2 * kMidX - kWaistX + 24 - k * (2 * (kMidX - kWaistX) + 48) / 5.0, x1 = x0 - (2 * (kMidX - kWaistX) + 48) / 5.0;
          cairo_curve_to(c2, x0 - 2, kHipY + 12, x1 + 2, kHipY + 12, x1, kHipY - 4);
        }
        cairo_close_path(c2);
      }, lighter(col, 0.15), line, 3);
      break;
    default: break;
  }
}

// Shirts: four sleeve lengths times the patterns, with a neckline per row.
void drawShirt(int i, Canvas& c) {
  if (i >= 24) return drawNewerShirt(i - 24, c);
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 7), line = lineFor(col);
  int cut = i % 4, row = i / 4;
  double hem = kHipY - 20 + (row % 3) * 8;
  double reach = cut * 0.22;  // tank .. elbow sleeves
  auto body = [&](cairo_t* c2) { bodice(c2, hem, 4, 10 + (row % 2) * 12); };
  patterned(cr, patternAt(row + cut * 3), col, 1, [&] {
    if (reach > 0) symmetric(cr, kMidX, [&] { shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, reach + 0.1, 0); }, col, line, kLine, kShoulderY, kHandY); });
    shadedShape(cr, body, col, line, kLine, kShoulderY, hem);
  });
  strokeShape(cr, body, line, kLine);
  if (row == 2)  // sailor collar
    flatShape(cr, [](cairo_t* c2) {
      cairo_move_to(c2, kMidX - 60, kShoulderY - 8); cairo_line_to(c2, kMidX, kShoulderY + 50); cairo_line_to(c2, kMidX + 60, kShoulderY - 8);
      cairo_line_to(c2, kMidX + 30, kShoulderY - 10); cairo_line_to(c2, kMidX, kShoulderY + 20); cairo_line_to(c2, kMidX - 30, kShoulderY - 10);
      cairo_close_path(c2);
    }, kWhite, line, 3);
  if (row == 5)  // a ribbon at the neck
    flatShape(cr, [](cairo_t* c2) { heartPath(c2, kMidX, kShoulderY + 14, 14); }, hex(0xff6f8f), kInk, 3);
}


// The sweaters added after the second set: six kinds (a hoodie with a
// pocket, a zipped jacket, a cropped one, a sailor-collared top, a varsity
// jacket, a cable knit), each plain, with puffed shoulders or a ribbed hem.
void drawNewerSweater(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(n * 7 + 5), line = lineFor(col), accent = n % 2 ? kWhite : cloth(n * 7 + 10);
  const int kind = n % 6, variant = n / 6;
  const double hem = kind == 2 ? kWaistY + 4 : kHipY + 2 + variant * 6;
  const double puff = variant == 1 ? 16 : 0;
  auto body = [&](cairo_t* c2) { bodice(c2, hem, 10, 6); };
  Rgb sleeveCol = kind == 4 ? accent : col;
  patterned(cr, kind == 5 ? Pattern::Plain : patternAt(n + 5), col, 1.2, [&] {
    symmetric(cr, kMidX, [&] {
      shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, 1.0, puff, kSweaterRoom); }, sleeveCol, lineFor(sleeveCol), kLine, kShoulderY, kHandY);
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kHandX - 18, kHandY - 26, 38, 12, 5); }, darker(col, 0.12), line, 3);
    });
    shadedShape(cr, body, col, line, kLine, kShoulderY, hem);
  });
  strokeShape(cr, body, line, kLine);
  if (variant == 2)  // a deep ribbed hem
    flatShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, kShoulderX - 8, hem - 30, 2 * (kMidX - kShoulderX) + 16, 30); }, darker(col, 0.12), line, 3);
  switch (kind) {
    case 0:  // hoodie: a front pocket and strings
      flatShape(cr, [hem](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 60, hem - 80); cairo_line_to(c2, kMidX + 60, hem - 80);
        cairo_line_to(c2, kMidX + 80, hem - 34); cairo_line_to(c2, kMidX - 80, hem - 34); cairo_close_path(c2);
      }, darker(col, 0.08), line, 3);
      for (int k : {-1, 1})
        strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, kMidX + k * 14, kShoulderY); cairo_line_to(c2, kMidX + k * 18, kShoulderY + 60); }, accent, 4);
      break;
    case 1:  // zipped jacket with a stand collar
      strokeShape(cr, [hem](cairo_t* c2) { cairo_move_to(c2, kMidX, kShoulderY - 4); cairo_line_to(c2, kMidX, hem); }, hex(0xb0b0c0), 5);
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kMidX - 6, kShoulderY + 10, 12, 20, 3); }, hex(0xb0b0c0), kInk, 2);
      symmetric(cr, kMidX, [&] {
        flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kMidX - 118, kShoulderY + 60, 40, 8, 3); }, darker(col, 0.2), line, 2);
      });
      break;
    case 2:  // cropped, with a big bow at the collar
      flatShape(cr, [](cairo_t* c2) {
        double by = kShoulderY + 6;
        cairo_move_to(c2, kMidX, by); cairo_curve_to(c2, kMidX - 26, by - 26, kMidX - 54, by - 8, kMidX - 44, by + 16); cairo_close_path(c2);
        cairo_move_to(c2, kMidX, by); cairo_curve_to(c2, kMidX + 26, by - 26, kMidX + 54, by - 8, kMidX + 44, by + 16); cairo_close_path(c2);
      }, accent, lineFor(accent), 3);
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX, kShoulderY + 6, 8, 8); }, darker(accent, 0.15), lineFor(accent), 3);
      break;
    case 3:  // a wide sailor collar with a scarf knot
      flatShape(cr, [](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 90, kShoulderY - 8); cairo_line_to(c2, kMidX, kShoulderY + 70); cairo_line_to(c2, kMidX + 90, kShoulderY - 8);
        cairo_line_to(c2, kMidX + 30, kShoulderY - 12); cairo_line_to(c2, kMidX, kShoulderY + 24); cairo_line_to(c2, kMidX - 30, kShoulderY - 12);
        cairo_close_path(c2);
      }, hex(0x3b3b4f), kInk, 3);
      flatShape(cr, [](cairo_t* c2) { heartPath(c2, kMidX, kShoulderY + 70, 16); }, hex(0xe05a6b), kInk, 3);
      break;
    case 4:  // varsity jacket: stripes at the cuffs and a letter patch
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kMidX + 30, kShoulderY + 30, 36, 40, 6); }, accent, line, 3);
      strokeShape(cr, [hem](cairo_t* c2) { cairo_move_to(c2, kMidX, kShoulderY); cairo_line_to(c2, kMidX, hem); }, line, 3);
      for (int k = 0; k < 3; ++k)
        flatShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kMidX - 12, kShoulderY + 30 + k * 30, 5, 5); }, kWhite, line, 2);
      break;
    default:  // cable knit: twisted cords down the front
      for (int k = -1; k <= 1; ++k)
        strokeShape(cr, [k, hem](cairo_t* c2) {
          for (double y = kShoulderY + 10; y < hem - 8; y += 4) cairo_line_to(c2, kMidX + k * 50 + 9 * std::sin(y / 9), y);
        }, darker(col, 0.25), 5);
  }
}

// Sweaters: plain, hooded, cardigan and puffed sleeves, times the patterns.
void drawSweater(int i, Canvas& c) {
  if (i >= 24) return drawNewerSweater(i - 24, c);
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 3), line = lineFor(col);
  int cut = i % 4, row = i / 4;
  double hem = kHipY - 4 + (row * 7) % 24;  // a hem length of its own per row
  // Option 16 is a chunky knit with puffed shoulders and a heart, drawn apart
  // from the cardigans it once resembled.
  const bool chunky = i == 16;
  double puff = cut == 3 || chunky ? 16 : 0;
  auto body = [&](cairo_t* c2) { bodice(c2, hem, 10, 6); };
  patterned(cr, chunky ? Pattern::Plain : patternAt(row * 3 + cut + 1), col, 1.2, [&] {
    symmetric(cr, kMidX, [&] {
      shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, 1.0, puff, kSweaterRoom); }, col, line, kLine, kShoulderY, kHandY);
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kHandX - 18, kHandY - 26, 38, 12, 5); }, darker(col, 0.12), line, 3);
    });
    shadedShape(cr, body, col, line, kLine, kShoulderY, hem);
  });
  flatShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, kShoulderX - 8, hem - 14, 2 * (kMidX - kShoulderX) + 16, 14); }, darker(col, 0.12), line, 3);
  strokeShape(cr, body, line, kLine);
  if (cut == 1)  // hood behind the neck
    flatShape(cr, [](cairo_t* c2) { cairo_arc(c2, kMidX, kShoulderY - 6, 40, 0, M_PI); }, darker(col, 0.1), line, 3);
  if (cut == 2) {  // cardigan: open front and buttons
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, kMidX, kShoulderY + 4); cairo_line_to(c2, kMidX, hem); }, line, 3);
    for (int k = 0; k < 4; ++k)
      flatShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kMidX + 12, kShoulderY + 30 + k * 26, 5, 5); }, kWhite, line, 2);
  }
  if (cut == 3)  // turtleneck
    shadedShape(cr, [](cairo_t* c2) { roundRectPath(c2, kMidX - 32, kNeckTop + 20, 64, 34, 12); }, col, line, kLine, kNeckTop, kShoulderY);
  if (chunky) {
    for (int k = -2; k <= 2; ++k)  // ribs down the front
      strokeShape(cr, [k, hem](cairo_t* c2) { cairo_move_to(c2, kMidX + k * 30, kShoulderY + 20); cairo_line_to(c2, kMidX + k * 32, hem - 16); }, darker(col, 0.18), 4);
    flatShape(cr, [](cairo_t* c2) { heartPath(c2, kMidX, kShoulderY + 60, 30); }, hex(0xfff1e0), line, 3);
  }
}

// The dresses added after the second set: six skirts (tiered ruffles, a
// long mermaid flare, a full ballgown, an empire line, a pinafore, a wrapped
// kimono front), each sleeveless, with puffed sleeves or long ones.
void drawNewerDress(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(n * 5 + 9), line = lineFor(col);
  const int kind = n % 6, sleeves = n / 6;
  const double waist = kind == 3 ? kShoulderY + 56 : kWaistY;
  auto skirt = [&](cairo_t* c2, double hem, double flare, double narrow) {
    cairo_new_sub_path(c2);
    cairo_move_to(c2, kWaistX - 2, waist - 4);
    cairo_line_to(c2, 2 * kMidX - kWaistX + 2, waist - 4);
    cairo_curve_to(c2, 2 * kMidX - kWaistX + 20 - narrow, waist + 60, kMidX + flare - narrow, hem - 60, kMidX + flare, hem);
    cairo_curve_to(c2, kMidX + flare * 0.4, hem + 12, kMidX - flare * 0.4, hem + 12, kMidX - flare, hem);
    cairo_curve_to(c2, kMidX - flare + narrow, hem - 60, kWaistX - 20 + narrow, waist + 60, kWaistX - 2, waist - 4);
    cairo_close_path(c2);
  };
  auto dress = [&](cairo_t* c2) {
    if (kind == 4) {  // a pinafore: square bib on straps
      cairo_new_sub_path(c2);
      cairo_rectangle(c2, kMidX - 50, kShoulderY + 20, 100, waist - kShoulderY - 16);
    } else {
      bodice(c2, waist, 0, kind == 5 ? 40 : 14);
    }
    switch (kind) {
      case 0: skirt(c2, kKneeY - 10, 100, 0); break;
      case 1: skirt(c2, kAnkleY + 10, 110, 60); break;
      case 2: skirt(c2, kAnkleY + 6, 170, 0); break;
      case 3: skirt(c2, kKneeY + 20, 80, 0); break;
      case 4: skirt(c2, kKneeY - 30, 90, 10); break;
      default: skirt(c2, kKneeY + 50, 70, 20); break;
    }
  };
  patterned(cr, patternAt(n + 7), col, 1, [&] {
    if (sleeves > 0 && kind != 4)
      symmetric(cr, kMidX, [&] {
        shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, sleeves == 1 ? 0.2 : 0.96, sleeves == 1 ? kDressPuff : 0); }, col, line, kLine, kShoulderY, kHandY);
      });
    shadedShape(cr, dress, col, line, kLine, kShoulderY, kAnkleY);
  });
  strokeShape(cr, dress, line, kLine);
  switch (kind) {
    case 0:  // tiers of ruffles
      for (double y : {kHipY + 10, kKneeY - 40})
        strokeShape(cr, [y](cairo_t* c2) {
          for (int k = 0; k <= 8; ++k) cairo_line_to(c2, kMidX - 90 + k * 22.5, y + (y - kWaistY) * 0.0 + (k % 2) * 8);
        }, line, 3);
      break;
    case 2:  // a bow at the back of the waist and a hem trim
      flatShape(cr, [](cairo_t* c2) { heartPath(c2, kMidX, kWaistY - 4, 18); }, kWhite, line, 3);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, kMidX - 160, kAnkleY - 4); cairo_curve_to(c2, kMidX - 60, kAnkleY + 16, kMidX + 60, kAnkleY + 16, kMidX + 160, kAnkleY - 4); }, kWhite, 5);
      break;
    case 3:  // the ribbon under the bust
      flatShape(cr, [waist](cairo_t* c2) { roundRectPath(c2, kWaistX - 8, waist - 14, 2 * (kMidX - kWaistX) + 16, 14, 6); }, kWhite, line, 3);
      break;
    case 4:  // straps and a pocket
      symmetric(cr, kMidX, [&] {
        flatShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, kMidX - 50, kShoulderY - 6, 14, 30); }, col, line, 3);
        flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX - 43, kShoulderY + 24, 5, 5); }, hex(0xffe27a), line, 2);
      });
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kMidX - 22, kShoulderY + 44, 44, 30, 6); }, lighter(col, 0.2), line, 3);
      break;
    case 5:  // a wrapped front and a wide sash
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, kMidX + 28, kShoulderY - 10); cairo_line_to(c2, kMidX - 40, kWaistY - 20); }, line, 4);
      flatShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, kWaistX - 4, kWaistY - 36, 2 * (kMidX - kWaistX) + 8, 40); }, hex(0xe05a6b), kInk, 3);
      break;
    default: break;
  }
}

// Dresses: four skirt shapes (straight or scalloped hem, short or long,
// sleeves or not) times the patterns.
void drawDress(int i, Canvas& c) {
  if (i >= 24) return drawNewerDress(i - 24, c);
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 3 + 4), line = lineFor(col);
  int cut = i % 4, row = i / 4;
  double hem = kKneeY - 20 + (cut % 2) * 40 + (row % 2) * 14;
  double flare = 60 + cut * 22;
  bool scallop = (row + cut) % 2;
  auto dress = [&](cairo_t* c2) {
    bodice(c2, kWaistY, 0, 14);
    cairo_new_sub_path(c2);
    cairo_move_to(c2, kWaistX - 2, kWaistY - 4);
    cairo_line_to(c2, 2 * kMidX - kWaistX + 2, kWaistY - 4);
    cairo_curve_to(c2, 2 * kMidX - kWaistX + 30, kWaistY + 40, kMidX + flare, hem - 40, kMidX + flare, hem);
    for (int k = 0; k < 6; ++k) {
      double x0 = kMidX + flare - k * flare / 3, x1 = x0 - flare / 3;
      if (scallop) cairo_curve_to(c2, x0 - 4, hem + 14, x1 + 4, hem + 14, x1, hem);
      else cairo_line_to(c2, x1, hem);
    }
    cairo_curve_to(c2, kMidX - flare, hem - 40, kWaistX - 30, kWaistY + 40, kWaistX - 2, kWaistY - 4);
    cairo_close_path(c2);
  };
  patterned(cr, patternAt(row * 3 + cut + 2), col, 1, [&] {
    if (cut == 1 || cut == 3) symmetric(cr, kMidX, [&] { shadedShape(cr, [&](cairo_t* c2) { sleeve(c2, 0.2, kDressPuff); }, col, line, kLine, kShoulderY, kHandY); });
    shadedShape(cr, dress, col, line, kLine, kShoulderY, hem);
  });
  strokeShape(cr, dress, line, kLine);
  flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kWaistX - 4, kWaistY - 12, 2 * (kMidX - kWaistX) + 8, 16, 6); }, i % 2 ? kWhite : darker(col, 0.2), line, 3);
  if (row % 3 == 0)
    flatShape(cr, [](cairo_t* c2) { heartPath(c2, kMidX, kWaistY - 4, 14); }, hex(0xff6f8f), kInk, 3);
}

// A striped knitted scarf: wrapped round the neck, knotted on one side, two
// fringed tails hanging from the knot (longer ones for the long kind).
void knittedScarf(cairo_t* cr, bool longer) {
  const Rgb wool = longer ? hex(0x7ec8c0) : hex(0xe05a6b), stripe = hex(0xfff1e0), line = lineFor(wool);
  const double tail = longer ? 140 : 70, knotX = kMidX + 30, knotY = kShoulderY + 2;
  auto knit = [&](const Shape& shape, double y0, double y1, bool across) {
    shadedShape(cr, shape, wool, line, kLine, y0, y1);
    clipped(cr, shape, [&] {
      for (double k = 0; k < 3; ++k)
        fillShape(cr, [&](cairo_t* c2) {
          if (across) cairo_rectangle(c2, kMidX - 80, y0 + (y1 - y0) * (0.22 + k * 0.25), 160, 7);
          else cairo_rectangle(c2, kMidX - 80 + k * 0, y0 + 16 + k * (y1 - y0 - 40) / 3, 200, 9);
        }, stripe);
    });
    strokeShape(cr, shape, line, kLine);
  };
  // The tails first, one a little behind the other.
  for (int k = 1; k >= 0; --k) {
    const double x = knotX - 8 + k * 22, lean = k ? 14 : -6;
    auto shape = [&](cairo_t* c2) {
      cairo_move_to(c2, x - 13, knotY);
      cairo_line_to(c2, x + 13, knotY);
      cairo_line_to(c2, x + 15 + lean, knotY + tail);
      cairo_line_to(c2, x - 13 + lean, knotY + tail);
      cairo_close_path(c2);
    };
    knit(shape, knotY, knotY + tail, false);
    for (int f = 0; f < 5; ++f)  // fringe
      strokeShape(cr, [&](cairo_t* c2) {
        double fx = x - 10 + lean + f * 6;
        cairo_move_to(c2, fx, knotY + tail + 2);
        cairo_line_to(c2, fx + 1, knotY + tail + 14);
      }, line, 2.5);
  }
  // The wrap round the neck, thick and rounded.
  knit([](cairo_t* c2) {
    cairo_move_to(c2, kMidX - 60, kNeckTop + 4);
    cairo_curve_to(c2, kMidX - 70, kShoulderY - 4, kMidX - 40, kShoulderY + 14, kMidX, kShoulderY + 14);
    cairo_curve_to(c2, kMidX + 40, kShoulderY + 14, kMidX + 70, kShoulderY - 4, kMidX + 60, kNeckTop + 4);
    cairo_curve_to(c2, kMidX + 40, kNeckTop + 14, kMidX + 30, kNeckTop + 24, kMidX, kNeckTop + 24);
    cairo_curve_to(c2, kMidX - 30, kNeckTop + 24, kMidX - 40, kNeckTop + 14, kMidX - 60, kNeckTop + 4);
    cairo_close_path(c2);
  }, kNeckTop + 4, kShoulderY + 14, true);
  shadedShape(cr, [&](cairo_t* c2) { ellipsePath(c2, knotX, knotY, 17, 15); }, wool, line, kLine, knotY - 15, knotY + 15);
}

// The necklaces added after the second set, each a kind of its own.
void drawNewerNecklace(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(n * 7 + 4), line = lineFor(col);
  Rgb gold = hex(0xc8952a), silver = hex(0xb0b0c0);
  const double y = kShoulderY + 24;  // where a pendant hangs
  auto chain = [&](Rgb tone, double width, double sag) {
    strokeShape(cr, [&](cairo_t* c2) {
      cairo_move_to(c2, kMidX - 34, kNeckTop + 16);
      cairo_curve_to(c2, kMidX - 40, y - sag * 0.4, kMidX - 18, y + sag - 30, kMidX, y + sag - 30);
      cairo_curve_to(c2, kMidX + 18, y + sag - 30, kMidX + 40, y - sag * 0.4, kMidX + 34, kNeckTop + 16);
    }, tone, width);
  };
  switch (n) {
    case 0:  // lace choker with a drop
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kMidX - 26, kNeckTop + 18, 52, 16, 6); }, hex(0x3b3040), kInk, 2);
      for (int k = 0; k < 6; ++k)
        fillShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kMidX - 22 + k * 9, kNeckTop + 36, 4, 4); }, hex(0x3b3040));
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX, kNeckTop + 48, 6, 9); }, hex(0xd6a8ff), hex(0x7a4ab0), 2);
      break;
    case 1:  // big ribbon bow at the throat
      flatShape(cr, [](cairo_t* c2) {
        double by = kShoulderY - 6;
        cairo_move_to(c2, kMidX, by); cairo_curve_to(c2, kMidX - 30, by - 30, kMidX - 60, by - 10, kMidX - 50, by + 14); cairo_close_path(c2);
        cairo_move_to(c2, kMidX, by); cairo_curve_to(c2, kMidX + 30, by - 30, kMidX + 60, by - 10, kMidX + 50, by + 14); cairo_close_path(c2);
        cairo_move_to(c2, kMidX - 6, by + 4); cairo_line_to(c2, kMidX - 24, by + 60); cairo_line_to(c2, kMidX - 8, by + 54); cairo_close_path(c2);
        cairo_move_to(c2, kMidX + 6, by + 4); cairo_line_to(c2, kMidX + 24, by + 60); cairo_line_to(c2, kMidX + 8, by + 54); cairo_close_path(c2);
      }, col, line, 3);
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX, kShoulderY - 4, 9, 9); }, darker(col, 0.15), line, 3);
      break;
    case 2:  // two layered chains
      chain(gold, 3, 10);
      chain(gold, 3, 60);
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, y + 34, 8, 8); }, hex(0xffe27a), hex(0x9a7a2a), 2);
      break;
    case 3:  // shell on a cord
      chain(hex(0x8a6a4a), 3, 30);
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 16, y + 4); cairo_curve_to(c2, kMidX - 20, y - 22, kMidX + 20, y - 22, kMidX + 16, y + 4);
        cairo_line_to(c2, kMidX, y + 14); cairo_close_path(c2);
      }, hex(0xffd6c8), hex(0xb07a6a), 2.5);
      break;
    case 4:  // feather pendant
      chain(silver, 2.5, 40);
      flatShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, kMidX, y + 6); cairo_curve_to(c2, kMidX - 18, y + 30, kMidX - 8, y + 56, kMidX, y + 66);
        cairo_curve_to(c2, kMidX + 8, y + 56, kMidX + 18, y + 30, kMidX, y + 6); cairo_close_path(c2);
      }, col, line, 2.5);
      break;
    case 5:  // round locket
      chain(gold, 3, 40);
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, y + 22, 18, 20); }, hex(0xffd86a), hex(0x9a7a2a), 3);
      flatShape(cr, [&](cairo_t* c2) { heartPath(c2, kMidX, y + 22, 8); }, hex(0xe05a6b), hex(0x9a3a4a), 1.5);
      break;
    case 6:  // bandana tied at the neck
      flatShape(cr, [](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 60, kShoulderY - 14); cairo_line_to(c2, kMidX + 60, kShoulderY - 14); cairo_line_to(c2, kMidX, kShoulderY + 60);
        cairo_close_path(c2);
      }, col, line, 3);
      for (int k = 0; k < 4; ++k) fillShape(cr, [k](cairo_t* c2) { ellipsePath(c2, kMidX - 24 + k * 16, kShoulderY + 4 + (k % 2) * 10, 4, 4); }, kWhite);
      break;
    case 7:  // fang on a cord
      chain(hex(0x5a4a3a), 3, 20);
      flatShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, kMidX - 8, y - 8); cairo_curve_to(c2, kMidX - 6, y + 14, kMidX + 2, y + 24, kMidX + 6, y + 30); cairo_curve_to(c2, kMidX + 10, y + 14, kMidX + 8, y, kMidX + 8, y - 8); cairo_close_path(c2); }, hex(0xfff8f0), hex(0xa89a90), 2);
      break;
    case 8:  // sun pendant
      chain(gold, 3, 36);
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX, y + 18, 22, 14, 12); }, hex(0xffd24a), hex(0xc8952a), 2);
      break;
    case 9:  // butterfly pendant
      chain(silver, 2.5, 36);
      flatShape(cr, [&](cairo_t* c2) {
        ellipsePath(c2, kMidX - 10, y + 12, 10, 12); ellipsePath(c2, kMidX + 10, y + 12, 10, 12);
        ellipsePath(c2, kMidX - 8, y + 28, 7, 8); ellipsePath(c2, kMidX + 8, y + 28, 7, 8);
      }, hex(0xbfefff), hex(0x4a8ab0), 2);
      break;
    case 10:  // cherries
      chain(gold, 2.5, 30);
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, kMidX - 10, y + 20); cairo_line_to(c2, kMidX + 2, y - 4); cairo_line_to(c2, kMidX + 12, y + 22); }, hex(0x3a8a4a), 3);
      for (int k : {-1, 1}) flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + k * 11, y + 26, 10, 10); }, hex(0xe0304a), hex(0x8a2030), 2.5);
      break;
    case 11:  // a big pearl collar in two rows
      for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 11 + row * 2; ++k) {
          double a = M_PI * (0.12 + k * 0.76 / (10 + row * 2)), r = 44 + row * 14;
          flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + r * std::cos(a), kNeckTop + 6 + (r - 10) * std::sin(a), 6, 6); }, hex(0xfff8f0), hex(0xa89a90), 2);
        }
      break;
    case 12:  // lanyard with a badge
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, kMidX - 34, kNeckTop + 16); cairo_line_to(c2, kMidX - 6, kShoulderY + 70); cairo_line_to(c2, kMidX + 6, kShoulderY + 70); cairo_line_to(c2, kMidX + 34, kNeckTop + 16); }, col, 6);
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kMidX - 24, kShoulderY + 68, 48, 60, 6); }, kWhite, kInk, 3);
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX, kShoulderY + 92, 12, 12); }, hex(0xffc9d6), kInk, 2);
      break;
    case 13:  // frilled ruff collar
      for (int k = 0; k < 9; ++k) {
        double a = M_PI * (0.1 + k * 0.1);
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + 48 * std::cos(a), kNeckTop + 20 + 30 * std::sin(a), 16, 12); }, kWhite, hex(0xb0a8b8), 2.5);
      }
      break;
    case 14:  // crescent and star charms on one chain
      chain(silver, 2.5, 40);
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX - 16, y + 12, 10, 4, 5); }, hex(0xffe27a), hex(0x9a7a2a), 2);
      flatShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX + 14, y + 14, 11, 0, 2 * M_PI); cairo_new_sub_path(c2); cairo_arc_negative(c2, kMidX + 20, y + 10, 9, 2 * M_PI, 0); }, hex(0xfff3b0), hex(0x9a7a2a), 2);
      break;
    case 15:  // paw charm on a collar with a tag ring
      flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kMidX - 30, kNeckTop + 18, 60, 16, 7); }, col, line, 3);
      strokeShape(cr, [](cairo_t* c2) { cairo_arc(c2, kMidX, kNeckTop + 40, 7, 0, 2 * M_PI); }, silver, 3);
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX, kNeckTop + 58, 9, 7); }, hex(0xffc9d6), kInk, 2);
      break;
    case 16:  // a long tassel on a chain
      chain(gold, 2.5, 90);
      for (int k = -2; k <= 2; ++k)
        strokeShape(cr, [&, k](cairo_t* c2) { cairo_move_to(c2, kMidX, y + 62); cairo_line_to(c2, kMidX + k * 5, y + 100); }, col, 4);
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, y + 62, 8, 8); }, hex(0xffd86a), hex(0x9a7a2a), 2);
      break;
    default:  // a rainbow of wooden beads, long
      for (int k = 0; k < 13; ++k) {
        double a = M_PI * (0.14 + k * 0.056);
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + 50 * std::cos(a), kNeckTop + 10 + 110 * std::sin(a), 8, 8); }, cloth(k * 5), lineFor(cloth(k * 5)), 2);
      }
  }
}

// Necklaces: twelve kinds, each worn short at the neck or long on the chest.
void drawNecklace(int i, Canvas& c) {
  if (i >= 24) return drawNewerNecklace(i - 24, c);
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 1), line = lineFor(col);
  bool longer = i >= 12;
  double y = kShoulderY - 4 + (longer ? 46 : 0);          // where the pendant hangs
  double drop = longer ? 62 : 26;                          // how far the chain sags
  auto chain = [&](Rgb tone, double width) {
    strokeShape(cr, [&](cairo_t* c2) {
      cairo_move_to(c2, kMidX - 34, kNeckTop + 16);
      cairo_curve_to(c2, kMidX - 40, y - drop * 0.2, kMidX - 18, y - 8, kMidX, y - 8);
      cairo_curve_to(c2, kMidX + 18, y - 8, kMidX + 40, y - drop * 0.2, kMidX + 34, kNeckTop + 16);
    }, tone, width);
  };
  Rgb gold = hex(0xc8952a), silver = hex(0xb0b0c0);
  switch (i % 12) {
    case 0:  // pearls
      for (int k = 0; k < 11; ++k) {
        double a = M_PI * (0.15 + k * 0.07);
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + 46 * std::cos(a), y - 30 + drop * 0.8 * std::sin(a), 6, 6); }, hex(0xfff8f0), hex(0xa89a90), 2);
      }
      break;
    case 1:  // heart pendant
      chain(gold, 3);
      flatShape(cr, [&](cairo_t* c2) { heartPath(c2, kMidX, y + 8, 16); }, col, line, 3);
      break;
    case 2:  // bow tie, or a necktie when long
      if (longer) {
        flatShape(cr, [&](cairo_t* c2) {
          cairo_move_to(c2, kMidX - 10, kShoulderY - 6); cairo_line_to(c2, kMidX + 10, kShoulderY - 6);
          cairo_line_to(c2, kMidX + 16, kShoulderY + 80); cairo_line_to(c2, kMidX, kShoulderY + 100);
          cairo_line_to(c2, kMidX - 16, kShoulderY + 80); cairo_close_path(c2);
        }, col, line, 3);
      } else {
        double by = kShoulderY;
        flatShape(cr, [&](cairo_t* c2) {
          cairo_move_to(c2, kMidX, by + 4); cairo_line_to(c2, kMidX - 28, by - 10); cairo_line_to(c2, kMidX - 28, by + 18); cairo_close_path(c2);
          cairo_move_to(c2, kMidX, by + 4); cairo_line_to(c2, kMidX + 28, by - 10); cairo_line_to(c2, kMidX + 28, by + 18); cairo_close_path(c2);
        }, col, line, 3);
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, by + 4, 7, 8); }, darker(col, 0.15), line, 3);
      }
      break;
    case 3:  // choker with a bell
      flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kMidX - 22, kNeckTop + 20, 44, 12, 5); }, col, line, 3);
      if (longer) chain(gold, 2.5);
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, longer ? y + 6 : kNeckTop + 42, 11, 11); }, hex(0xffd86a), hex(0x9a7a2a), 3);
      break;
    case 4:  // knitted scarf, with long tails when long
      knittedScarf(cr, longer);
      break;
    case 5:  // star pendant
      chain(silver, 3);
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX, y + 10, 18, 8, 5); }, hex(0xffe27a), hex(0x9a7a2a), 3);
      break;
    case 6:  // crescent moon
      chain(silver, 3);
      flatShape(cr, [&](cairo_t* c2) {
        cairo_arc(c2, kMidX, y + 10, 16, 0, 2 * M_PI);
        cairo_new_sub_path(c2);
        cairo_arc_negative(c2, kMidX + 8, y + 4, 13, 2 * M_PI, 0);
      }, hex(0xfff3b0), hex(0x9a7a2a), 2.5);
      break;
    case 7:  // gem drop
      chain(gold, 3);
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX, y + 12, 18, 9, 4); }, hex(0xbfefff), hex(0x4a8ab0), 3);
      break;
    case 8:  // flower on a ribbon
      chain(col, 5);
      for (int p = 0; p < 5; ++p) {
        double a = p * 2 * M_PI / 5;
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + 10 * std::cos(a), y + 8 + 10 * std::sin(a), 8, 8); }, hex(0xffb3d1), hex(0xc0507a), 2);
      }
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, y + 8, 5, 5); }, hex(0xffe27a));
      break;
    case 9:  // key
      chain(gold, 2.5);
      flatShape(cr, [&](cairo_t* c2) {
        cairo_arc(c2, kMidX, y + 2, 9, 0, 2 * M_PI);
        cairo_rectangle(c2, kMidX - 3, y + 10, 6, 28);
        cairo_rectangle(c2, kMidX + 3, y + 28, 9, 5);
      }, hex(0xffd86a), hex(0x9a7a2a), 2);
      break;
    case 10:  // beads of many colours
      for (int k = 0; k < 9; ++k) {
        double a = M_PI * (0.18 + k * 0.08);
        flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kMidX + 44 * std::cos(a) - 6, y - 32 + drop * 0.8 * std::sin(a) - 6, 12, 12, 3); }, cloth(k * 3), lineFor(cloth(k * 3)), 2);
      }
      break;
    default:  // clover locket
      chain(silver, 3);
      for (int p = 0; p < 4; ++p) {
        double a = p * M_PI / 2 + M_PI / 4;
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + 9 * std::cos(a), y + 8 + 9 * std::sin(a), 8, 8); }, hex(0x9fe0a0), hex(0x3a8a4a), 2);
      }
  }
}

}  // namespace

void drawTops(SpriteWriter& out) {
  auto both = [&](const char* c, void (*draw)(int, Canvas&)) {
    std::string folder = std::string("Sprites/") + c;
    out.addSet(folder, c, kBaseOptions, kFigureW, kFigureH, [draw](int i, Canvas& cv) { draw(afterSecondSet(i), cv); });
    out.addSet(folder, std::string(c) + "Compra", kSecondSetOptions, kFigureW, kFigureH,
               [draw](int i, Canvas& cv) { draw(kFirstBaseOptions + i, cv); });
  };
  both("camiseta", drawShirt);
  both("sueter", drawSweater);
  both("vestido", drawDress);
  both("collar", drawNecklace);
}

}  // namespace quilmera::art
