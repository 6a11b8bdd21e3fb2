// Lower-body clothes: trousers, shorts and skirts ("pantalon"), socks
// ("calcetines") and shoes ("zapatos"). Own colours.
#include "figure.h"
#include "parts.h"
#include "patterns.h"

#include <cmath>

namespace quilmera::art {
namespace {

using namespace figure;

// Trousers, shorts, skirts and capris times the patterns.
void drawTrousers(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 8), line = lineFor(col);
  int kind = i % 4, row = i / 4;  // long, shorts, skirt, capri
  Pattern look = patternAt(row * 3 + kind);
  double top = kWaistY + 6;
  if (kind == 2) {
    double hem = kHipY + 40 + (i % 3) * 14, flare = 70 + (i % 2) * 20;
    auto skirt = [&](cairo_t* c2) {
      cairo_move_to(c2, kWaistX - 2, top);
      cairo_line_to(c2, 2 * kMidX - kWaistX + 2, top);
      cairo_line_to(c2, kMidX + flare, hem);
      cairo_line_to(c2, kMidX - flare, hem);
      cairo_close_path(c2);
    };
    patterned(cr, look, col, 1, [&] { shadedShape(cr, skirt, col, line, kLine, top, hem); });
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
    if (row % 2 == 1)  // rolled cuffs
      symmetric(cr, kMidX, [&] { flatShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, kLegOuter - 6, hem - 14, kMidX - kLegOuter + 2, 14); }, lighter(col, 0.2), line, 3); });
  }
  flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, kWaistX - 4, top - 4, 2 * (kMidX - kWaistX) + 8, 14, 5); }, darker(col, 0.15), line, 3);
  if (row == 4)  // overall straps
    symmetric(cr, kMidX, [&] {
      flatShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, kMidX - 44, kShoulderY - 4, 14, kWaistY - kShoulderY + 8); }, darker(col, 0.1), line, 3);
      flatShape(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX - 37, kWaistY - 10, 5, 5); }, hex(0xffe27a), line, 2);
    });
}

// Socks: four heights times the patterns, frilled on every third row.
void drawSocks(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  int height = i % 4, row = i / 4;
  Rgb col = row % 3 == 0 ? kWhite : cloth(i * 7 + 2), line = lineFor(darker(col, 0.2));
  const double tops[] = {kAnkleY - 30, kKneeY - 10, kHipY + 20, kKneeY + 30};
  double top = tops[height];
  Pattern look = patternAt(row * 2 + height);
  symmetric(cr, kMidX, [&] {
    auto sock = [&](cairo_t* c2) {
      double t = (top - (kHipY - 16)) / (kAnkleY - kHipY + 16);
      cairo_move_to(c2, kLegOuter - 2 + 10 * t, top);
      cairo_line_to(c2, kLegInner + 2 - 6 * t, top);
      cairo_line_to(c2, kLegInner - 2, kAnkleY);
      cairo_curve_to(c2, kFootX + 30, kFootY + 18, kFootX - 30, kFootY + 18, kLegOuter + 6, kAnkleY);
      cairo_close_path(c2);
    };
    patterned(cr, look, col, 0.6, [&] { shadedShape(cr, sock, col, line, kLine, top, kFootY + 14); });
    strokeShape(cr, sock, line, kLine);
    if (row % 3 == 2)  // frill at the top
      for (int k = 0; k < 4; ++k)
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kLegOuter + 4 + k * 11, top, 7, 6); }, kWhite, line, 2);
  });
}

// Shoes: six kinds (sneaker, tall boot, mary-jane, loafer, ankle boot,
// slipper), each plain, on a platform sole, with a big bow on the toe, or
// with a fluffy cuff.
void drawShoes(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 10), line = lineFor(col);
  int kind = i % 6, row = i / 6;
  double sole = row == 1 ? 24 : 10;
  symmetric(cr, kMidX, [&] {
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
    if (row == 3)  // fluffy cuff round the top of the shaft
      for (int k = 0; k < 4; ++k)
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kLegOuter + 2 + k * 12, shaft, 10, 9); }, kWhite, hex(0xb0a8b8), 2);
  });
}

}  // namespace

void drawBottoms(SpriteWriter& out) {
  auto both = [&](const char* c, void (*draw)(int, Canvas&)) {
    std::string folder = std::string("Sprites/") + c;
    out.addSet(folder, c, 18, kFigureW, kFigureH, draw);
    out.addSet(folder, std::string(c) + "Compra", 6, kFigureW, kFigureH, [draw](int i, Canvas& cv) { draw(18 + i, cv); });
  };
  both("pantalon", drawTrousers);
  both("calcetines", drawSocks);
  both("zapatos", drawShoes);
}

}  // namespace quilmera::art
