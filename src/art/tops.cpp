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

// Shirts: four sleeve lengths times the patterns, with a neckline per row.
void drawShirt(int i, Canvas& c) {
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

// How much looser a sweater's upper arm is than a plain sleeve: enough to
// hold every shirt sleeve and dress sleeve worn under it.
constexpr double kSweaterRoom = 22;
// The dresses' short puffed sleeves, kept small enough to fit in a sweater.
constexpr double kDressPuff = 4;

// Sweaters: plain, hooded, cardigan and puffed sleeves, times the patterns.
void drawSweater(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 3), line = lineFor(col);
  int cut = i % 4, row = i / 4;
  double hem = kHipY - 4 + (row * 7) % 24;  // a hem length of its own per row
  double puff = cut == 3 ? 16 : 0;
  auto body = [&](cairo_t* c2) { bodice(c2, hem, 10, 6); };
  patterned(cr, patternAt(row * 3 + cut + 1), col, 1.2, [&] {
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
}

// Dresses: four skirt shapes (straight or scalloped hem, short or long,
// sleeves or not) times the patterns.
void drawDress(int i, Canvas& c) {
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

// Necklaces: twelve kinds, each worn short at the neck or long on the chest.
void drawNecklace(int i, Canvas& c) {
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
    case 4:  // scarf, with long tails when long
      shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kMidX - 46, kShoulderY - 26, 92, 30, 14); }, col, line, kLine, kShoulderY - 26, kShoulderY);
      shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kMidX + 12, kShoulderY - 8, 28, longer ? 130 : 60, 10); }, col, line, kLine, kShoulderY, kShoulderY + 130);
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
    out.addSet(folder, c, 18, kFigureW, kFigureH, draw);
    out.addSet(folder, std::string(c) + "Compra", 6, kFigureW, kFigureH, [draw](int i, Canvas& cv) { draw(18 + i, cv); });
  };
  both("camiseta", drawShirt);
  both("sueter", drawSweater);
  both("vestido", drawDress);
  both("collar", drawNecklace);
}

}  // namespace quilmera::art
