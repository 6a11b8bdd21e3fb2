// Hair and tail, all tinted: front hair with bangs and side locks
// ("cabelloFrente"), back hair behind the head ("cabelloAtras") and tails
// ("cola"). Drawn in near-white greys with grey lines; the app multiplies the
// chosen colour in.
#include "figure.h"
#include "parts.h"
#include "tube.h"

#include <cmath>
#include <vector>

namespace quilmera::art {
namespace {

using namespace figure;

void hairFill(cairo_t* cr, const Shape& s, double y0, double y1) {
  shadedShape(cr, s, kTintFill, kTintLine, kLine, y0, y1);
}

// ----------------------------------------------------------- front hair --

struct Front {
  int bangs;        // strand tips across the forehead
  double tipY;      // lowest reach of the tips
  double valleyY;   // height of the gaps between them
  double sweep;     // sideways lean of the tips
  double partX;     // a parting at this x (0: none)
  double sideLen;   // where the side locks end (0: no side locks)
  double sideW;     // side lock width
  double volume;    // extra size of the crown
  int extra;        // 0 none, 1 ahoge, 2 buns, 3 spiky crown, 4 side braid, 5 curls
};

Front frontStyle(int i) {
  // Eight bang cuts, five side-lock lengths, six extras, mixed so that
  // neighbouring options differ in shape.
  static const double tips[8] = {262, 240, 276, 252, 230, 268, 286, 246};
  static const int bangs[8] = {5, 7, 4, 6, 9, 3, 5, 8};
  static const double sweeps[8] = {0, 14, -10, 0, 6, 24, -4, 0};
  static const double sides[5] = {380, 450, 0, 520, 410};
  int c = i % 8, s = (i / 8 + i) % 5, e = (i * 3 + i / 5) % 6;
  Front f{bangs[c], tips[c], tips[c] - 30 - (c % 3) * 7, sweeps[c], 0, sides[s],
          26.0 + 6 * (i % 3), 10.0 + 5 * (i % 4), e};
  if (i % 7 == 3) f.partX = 300;
  if (i % 7 == 5) f.partX = kMidX;
  return f;
}

// A known favourite as the default look: soft rounded bangs with long
// side locks and a little ahoge.
const Front kDefaultFront = {7, 258, 226, 4, 0, 462, 34, 14, 1};

void frontPath(cairo_t* cr, const Front& f) {
  double vol = f.volume;
  double rx = kHeadRX + vol, ry = kHeadRY + vol;
  double templeY = kHeadCY + 24;
  double a0 = M_PI + std::asin(std::min(1.0, 24.0 / ry)) * -1;  // left temple
  cairo_new_sub_path(cr);
  // Left side lock: outer edge down, inner edge up.
  double outerL = kMidX - rx + 6;
  if (f.sideLen > 0) {
    cairo_move_to(cr, outerL + f.sideW * 0.4, f.sideLen);
    cairo_curve_to(cr, outerL - 6, f.sideLen - 60, outerL - 4, templeY + 30, outerL, templeY);
  } else {
    cairo_move_to(cr, outerL + 18, templeY + 10);
    cairo_line_to(cr, outerL, templeY);
  }
  cairo_save(cr);
  cairo_translate(cr, kMidX, kHeadCY);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, a0, 3 * M_PI - a0);
  cairo_restore(cr);
  double outerR = kMidX + rx - 6;
  if (f.sideLen > 0) {
    cairo_curve_to(cr, outerR + 4, templeY + 30, outerR + 6, f.sideLen - 60,
                   outerR - f.sideW * 0.4, f.sideLen);
    cairo_curve_to(cr, outerR - f.sideW, f.sideLen - 80, outerR - f.sideW - 4, templeY,
                   outerR - f.sideW - 10, templeY - 30);
  } else {
    cairo_line_to(cr, outerR - 18, templeY + 10);
  }
  // Bangs from right to left: valley, tip, valley ...
  double xR = kMidX + kHeadRX - 34, xL = kMidX - kHeadRX + 34;
  double step = (xR - xL) / f.bangs;
  auto valleyY = [&](double x) {
    double y = f.valleyY + std::pow((x - kMidX) / kHeadRX, 2) * 30;
    if (f.partX != 0 && std::abs(x - f.partX) < step * 0.6) y = kHeadTop + 40;
    return y;
  };
  auto tipY = [&](int k, double x) {
    double y = f.tipY - std::pow((x - kMidX) / kHeadRX, 2) * 22;
    return y - (k % 2) * 12;
  };
  double px = xR, py = valleyY(xR);
  cairo_line_to(cr, px, py - 20);
  for (int k = 0; k < f.bangs; ++k) {
    double nx = xR - (k + 1) * step;
    double tx = (px + nx) / 2 + f.sweep, ty = tipY(k, (px + nx) / 2);
    double ny = valleyY(nx);
    cairo_curve_to(cr, px - step * 0.05, py + (ty - py) * 0.5, tx + step * 0.25, ty - 14, tx, ty);
    cairo_curve_to(cr, tx - step * 0.1, ty - 20, nx + step * 0.1, ny + (ty - ny) * 0.4, nx, ny);
    px = nx;
    py = ny;
  }
  if (f.sideLen > 0) {
    cairo_curve_to(cr, outerL + f.sideW + 10, templeY - 30, outerL + f.sideW + 4, templeY,
                   outerL + f.sideW, f.sideLen - 80);
    cairo_close_path(cr);
  } else {
    cairo_line_to(cr, outerL + 18, templeY + 10);
    cairo_close_path(cr);
  }
}

void strandLines(cairo_t* cr, const Front& f) {
  double xR = kMidX + kHeadRX - 34, xL = kMidX - kHeadRX + 34;
  double step = (xR - xL) / f.bangs;
  for (int k = 1; k < f.bangs; ++k) {
    double x = xR - k * step;
    strokeShape(cr, [&](cairo_t* c2) {
      cairo_move_to(c2, kMidX + (x - kMidX) * 0.3, kHeadTop + 20);
      cairo_curve_to(c2, x + 10, kHeadTop + 60, x + 4, f.valleyY - 40, x, f.valleyY + 10);
    }, kTintShade, 2.5);
  }
}

void angelRing(cairo_t* cr, const Front& f) {
  clipped(cr, [&](cairo_t* c2) { frontPath(c2, f); }, [&] {
    for (int k = 0; k < 7; ++k) {
      double a = M_PI * (1.22 + k * 0.09);
      double x = kMidX + (kHeadRX - 10) * std::cos(a) * 0.95, y = kHeadCY - 20 + (kHeadRY - 20) * std::sin(a);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a + M_PI / 2);
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, 0, 0, 12, 5); }, kWhite, 0.9);
      cairo_restore(cr);
    }
  });
}

void frontExtras(cairo_t* cr, const Front& f, bool before) {
  switch (f.extra) {
    case 1:  // ahoge
      if (!before)
        hairFill(cr, [](cairo_t* c2) {
          tubePath(c2, {kMidX + 6, kHeadTop + 6}, {kMidX + 10, kHeadTop - 40}, {kMidX + 50, kHeadTop - 50},
                   {kMidX + 40, kHeadTop - 20}, 14, 10, 1);
        }, kHeadTop - 50, kHeadTop);
      break;
    case 2:  // buns on top
      if (before)
        symmetric(cr, kMidX, [&] {
          hairFill(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX - 112, kHeadTop + 20, 46, 44); },
                   kHeadTop - 24, kHeadTop + 64);
        });
      break;
    case 3:  // spiky crown
      if (before)
        hairFill(cr, [](cairo_t* c2) {
          cairo_move_to(c2, kMidX - 120, kHeadTop + 60);
          for (int k = 0; k < 6; ++k) {
            double x = kMidX - 100 + k * 40;
            cairo_line_to(c2, x, kHeadTop - 28 + (k % 2) * 12);
            cairo_line_to(c2, x + 20, kHeadTop + 20);
          }
          cairo_line_to(c2, kMidX + 130, kHeadTop + 60);
          cairo_close_path(c2);
        }, kHeadTop - 28, kHeadTop + 60);
      break;
    case 4:  // side braid hanging over the left lock
      if (!before)
        for (int k = 0; k < 5; ++k)
          hairFill(cr, [k](cairo_t* c2) { ellipsePath(c2, 118 - k * 2, 330 + k * 32, 18, 20); },
                   310 + k * 32, 350 + k * 32);
      break;
    case 5:  // curls at the temples
      if (!before)
        symmetric(cr, kMidX, [&] {
          hairFill(cr, [](cairo_t* c2) {
            tubePath(c2, {128, 280}, {96, 320}, {110, 380}, {136, 360}, 20, 24, 6);
          }, 280, 390);
        });
      break;
    default: break;
  }
}

void drawFront(cairo_t* cr, const Front& f) {
  frontExtras(cr, f, true);
  hairFill(cr, [&](cairo_t* c2) { frontPath(c2, f); }, kHeadTop - f.volume, f.tipY);
  clipped(cr, [&](cairo_t* c2) { frontPath(c2, f); }, [&] { strandLines(cr, f); });
  angelRing(cr, f);
  strokeShape(cr, [&](cairo_t* c2) { frontPath(c2, f); }, kTintLine, kLine);
  frontExtras(cr, f, false);
}

// ------------------------------------------------------------ back hair --

enum class Edge { Blunt, Points, Waves, Flip, Fluffy };

struct Back {
  double bottom;   // how far down it falls
  double spread;   // half width at the bottom
  Edge edge;
  int extra;       // 0 none, 1 twin tails, 2 ponytail, 3 top bun, 4 braids, 5 drills, 6 side tail
};

const Back kBacks[] = {
    {440, 150, Edge::Flip, 0},   {500, 160, Edge::Points, 0}, {620, 170, Edge::Blunt, 0},
    {720, 180, Edge::Points, 0}, {380, 150, Edge::Blunt, 1},  {380, 150, Edge::Blunt, 2},
    {380, 150, Edge::Blunt, 3},  {640, 185, Edge::Waves, 0},  {420, 150, Edge::Blunt, 4},
    {520, 190, Edge::Fluffy, 0}, {640, 160, Edge::Blunt, 0},  {430, 150, Edge::Points, 1},
    {600, 170, Edge::Waves, 3},  {400, 160, Edge::Points, 0}, {400, 150, Edge::Blunt, 5},
    {400, 150, Edge::Blunt, 6},  {660, 175, Edge::Points, 0}, {460, 170, Edge::Flip, 0},
    // Second set.
    {720, 200, Edge::Waves, 1},  {740, 210, Edge::Fluffy, 0}, {700, 190, Edge::Waves, 3},
    {560, 200, Edge::Fluffy, 2}, {480, 160, Edge::Points, 5}, {740, 180, Edge::Blunt, 4},
};

void backPath(cairo_t* cr, const Back& b) {
  double rx = kHeadRX + 20, ry = kHeadRY + 18;
  double l = kMidX - b.spread, r = kMidX + b.spread;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kMidX - rx, kHeadCY);
  cairo_save(cr);
  cairo_translate(cr, kMidX, kHeadCY);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_curve_to(cr, kMidX + rx + 6, kHeadCY + 120, r + 4, b.bottom - 120, r, b.bottom);
  const int n = 8;
  for (int k = 0; k < n; ++k) {
    double x0 = r - (r - l) * k / n, x1 = r - (r - l) * (k + 1) / n, xm = (x0 + x1) / 2;
    double dip = (k % 2) * 10;
    switch (b.edge) {
      case Edge::Blunt: cairo_line_to(cr, x1, b.bottom); break;
      case Edge::Points:
        cairo_curve_to(cr, x0, b.bottom - 30, xm, b.bottom - 20 - dip, x1, b.bottom - 40 + dip);
        cairo_line_to(cr, x1, b.bottom - 10 + dip);
        break;
      case Edge::Waves: cairo_curve_to(cr, x0 - 6, b.bottom + 16, x1 + 6, b.bottom + 16, x1, b.bottom); break;
      case Edge::Flip:
        if (k == 0 || k == n - 1)
          cairo_curve_to(cr, x0 + (k == 0 ? 30 : -10), b.bottom + 10, x1, b.bottom - 10, x1, b.bottom - 16);
        else
          cairo_line_to(cr, x1, b.bottom - 16);
        break;
      case Edge::Fluffy:
        cairo_curve_to(cr, x0 + 4, b.bottom + 24, x1 - 4, b.bottom + 24, x1, b.bottom);
        break;
    }
  }
  cairo_curve_to(cr, l - 4, b.bottom - 120, kMidX - rx - 6, kHeadCY + 120, kMidX - rx, kHeadCY);
  cairo_close_path(cr);
}

void backExtras(cairo_t* cr, int extra, int i) {
  auto tail = [&](Point a, Point b, Point c, Point d, double w) {
    hairFill(cr, [&](cairo_t* c2) { tubePath(c2, a, b, c, d, w * 0.6, w, 6, i % 2 ? 3 : 0); },
             a.y, d.y);
  };
  switch (extra) {
    case 1:  // twin tails
      symmetric(cr, kMidX, [&] {
        tail({120, 190}, {30, 260}, {40, 440}, {90, 600.0 + (i % 3) * 40}, 90);
        hairFill(cr, [](cairo_t* c2) { ellipsePath(c2, 124, 196, 24, 22); }, 174, 218);
      });
      break;
    case 2:  // ponytail to the right
      tail({370, 170}, {470, 170}, {470, 380}, {420, 540}, 80);
      break;
    case 3:  // bun at the top back
      hairFill(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX, kHeadTop - 6, 62, 52); }, kHeadTop - 58,
               kHeadTop + 46);
      break;
    case 4:  // braids
      symmetric(cr, kMidX, [&] {
        for (int k = 0; k < 7; ++k)
          hairFill(cr, [k](cairo_t* c2) { ellipsePath(c2, 132 - k * 2, 400 + k * 34, 22, 24); },
                   376 + k * 34, 424 + k * 34);
      });
      break;
    case 5:  // drills
      symmetric(cr, kMidX, [&] {
        for (int k = 0; k < 5; ++k)
          hairFill(cr, [k](cairo_t* c2) {
            tubePath(c2, {100 + k * 2.0, 260 + k * 50.0}, {60, 280 + k * 50.0}, {140, 300 + k * 50.0},
                     {104, 320 + k * 50.0}, 40 - k * 4, 56 - k * 6, 20);
          }, 250 + k * 50, 330 + k * 50);
      });
      break;
    case 6:  // side tail on the left
      tail({140, 200}, {40, 240}, {40, 420}, {110, 560}, 86);
      break;
    default: break;
  }
}

void drawBack(cairo_t* cr, const Back& b, int i) {
  if (b.extra != 3) backExtras(cr, b.extra, i);
  if (b.extra == 3) backExtras(cr, 3, i);
  auto shape = [&](cairo_t* c2) { backPath(c2, b); };
  hairFill(cr, shape, kHeadTop, b.bottom);
  clipped(cr, shape, [&] {  // the darker underside seen around the neck
    fillShape(cr, [&](cairo_t* c2) {
      ellipsePath(c2, kMidX, (kChinY + b.bottom) / 2 + 10, b.spread * 0.75, (b.bottom - kChinY) / 2 + 60);
    }, kTintShade);
    for (int k = -2; k <= 2; ++k)
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, kMidX + k * 50, kHeadCY + 80);
        cairo_curve_to(c2, kMidX + k * 60, b.bottom - 80, kMidX + k * 66, b.bottom - 40,
                       kMidX + k * 70, b.bottom);
      }, kTintDeep, 2);
  });
  strokeShape(cr, shape, kTintLine, kLine);
}

// ---------------------------------------------------------------- tails --

void drawTail(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Point base{kMidX + 30, kHipY - 20};
  auto fill = [&](const Shape& s) { hairFill(cr, s, 400, 640); };
  int kind = i % 18;
  switch (kind) {
    case 0: fill([&](cairo_t* c2) { tubePath(c2, base, {360, 620}, {470, 560}, {440, 430}, 18, 18, 14); }); break;
    case 1:
      fill([&](cairo_t* c2) { tubePath(c2, base, {360, 640}, {500, 600}, {460, 420}, 20, 90, 4, 4); });
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, 462, 440, 18, 22); }, kWhite);
      break;
    case 2: fill([&](cairo_t* c2) { ellipsePath(c2, base.x + 30, base.y + 10, 34, 32); }); break;
    case 3: fill([&](cairo_t* c2) { tubePath(c2, base, {380, 560}, {400, 460}, {340, 480}, 22, 26, 10, 2); }); break;
    case 4:
      fill([&](cairo_t* c2) { tubePath(c2, base, {360, 640}, {470, 600}, {450, 470}, 14, 12, 10); });
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 450, 430); cairo_line_to(c2, 476, 480); cairo_line_to(c2, 450, 472);
        cairo_line_to(c2, 424, 480); cairo_close_path(c2);
      });
      break;
    case 5:
      fill([&](cairo_t* c2) { tubePath(c2, base, {400, 600}, {460, 650}, {480, 620}, 44, 30, 4); });
      for (int k = 0; k < 4; ++k)
        fill([k](cairo_t* c2) {
          double x = 330 + k * 38, y = 590 + k * 12;
          cairo_move_to(c2, x - 10, y); cairo_line_to(c2, x, y - 24); cairo_line_to(c2, x + 10, y);
          cairo_close_path(c2);
        });
      break;
    case 6:
      fill([&](cairo_t* c2) { tubePath(c2, base, {380, 640}, {460, 600}, {440, 500}, 12, 10, 8); });
      fill([](cairo_t* c2) { ellipsePath(c2, 440, 486, 22, 26); });
      break;
    case 7: fill([&](cairo_t* c2) { tubePath(c2, base, {460, 600}, {500, 380}, {380, 400}, 30, 100, 40, 5); }); break;
    case 8:
      fill([&](cairo_t* c2) { tubePath(c2, base, {360, 600}, {400, 620}, {420, 610}, 30, 16, 8); });
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 416, 612); cairo_curve_to(c2, 450, 570, 480, 580, 470, 600);
        cairo_curve_to(c2, 480, 630, 450, 650, 416, 612); cairo_close_path(c2);
      });
      break;
    case 9: fill([&](cairo_t* c2) { tubePath(c2, base, {380, 600}, {420, 660}, {430, 700}, 24, 70, 10, 4); }); break;
    case 10:
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, base.x, base.y);
        for (double a = 0; a < 4 * M_PI; a += 0.2)
          cairo_line_to(c2, base.x + 30 + a * 6 + 16 * std::cos(a), base.y + 16 * std::sin(a));
      }, kTintLine, 14);
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, base.x, base.y);
        for (double a = 0; a < 4 * M_PI; a += 0.2)
          cairo_line_to(c2, base.x + 30 + a * 6 + 16 * std::cos(a), base.y + 16 * std::sin(a));
      }, kTintFill, 8);
      break;
    case 11:
      fill([&](cairo_t* c2) { tubePath(c2, base, {380, 660}, {500, 600}, {460, 440}, 24, 60, 14); });
      clipped(cr, [&](cairo_t* c2) { tubePath(c2, base, {380, 660}, {500, 600}, {460, 440}, 24, 60, 14); }, [&] {
        for (int k = 0; k < 5; ++k)
          fillShape(cr, [k](cairo_t* c2) { cairo_rectangle(c2, 300 + k * 40, 420, 16, 300); }, kTintDeep, 0.7);
      });
      break;
    case 12: fill([&](cairo_t* c2) { tubePath(c2, base, {320, 590}, {350, 600}, {360, 590}, 26, 26, 16); }); break;
    case 13:
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, base.x, base.y);
        cairo_curve_to(c2, 400, 700, 500, 620, 470, 520);
      }, kTintLine, 7);
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, base.x, base.y);
        cairo_curve_to(c2, 400, 700, 500, 620, 470, 520);
      }, kTintFill, 3);
      break;
    case 14:
      for (int k = 0; k < 2; ++k)
        fill([&, k](cairo_t* c2) {
          tubePath(c2, base, {360 + k * 60.0, 640}, {480 + k * 20.0, 560 - k * 60.0}, {430 + k * 30.0, 420 - k * 40.0},
                   18, 70, 4, 3);
        });
      break;
    case 15:
      for (int k = 0; k < 3; ++k)
        fill([&, k](cairo_t* c2) {
          tubePath(c2, base, {340.0 + k * 20, 620}, {400.0 + k * 30, 640 - k * 30.0}, {420.0 + k * 30, 620 - k * 40.0},
                   12, 30, 6);
        });
      break;
    case 16:
      fill([&](cairo_t* c2) { tubePath(c2, base, {360, 620}, {470, 560}, {440, 430}, 18, 18, 14); });
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 410, 560); cairo_line_to(c2, 380, 540); cairo_line_to(c2, 384, 580);
        cairo_close_path(c2);
        cairo_move_to(c2, 410, 560); cairo_line_to(c2, 440, 546); cairo_line_to(c2, 436, 584);
        cairo_close_path(c2);
      });
      break;
    default:
      for (int k = 0; k < 3; ++k)
        fill([&, k](cairo_t* c2) {
          tubePath(c2, base, {300.0 + k * 80, 660}, {340.0 + k * 90, 540 - k * 30.0}, {300.0 + k * 80, 420 - k * 20.0},
                   14, 60, 4, 3);
        });
  }
}

}  // namespace

void drawHair(SpriteWriter& out) {
  out.addSet("Sprites/cabelloFrente", "cabelloFrente", 44, kFigureW, kFigureH, [](int i, Canvas& c) {
    drawFront(c.cr(), i == 40 ? kDefaultFront : frontStyle(i));
  });
  out.addSet("Sprites/cabelloFrente", "cabelloFrenteCompra", 6, kFigureW, kFigureH, [](int i, Canvas& c) {
    Front f = frontStyle(i * 5 + 2);
    f.volume += 12;
    f.extra = 1 + i % 5;
    f.sideLen = 480 + i * 20;
    drawFront(c.cr(), f);
  });
  constexpr int backBase = 18;
  out.addSet("Sprites/cabelloAtras", "cabelloAtras", backBase, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawBack(c.cr(), kBacks[i], i); });
  out.addSet("Sprites/cabelloAtras", "cabelloAtrasCompra", 6, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawBack(c.cr(), kBacks[backBase + i], i); });
  out.addSet("Sprites/cola", "cola", 18, kFigureW, kFigureH, drawTail);
}

}  // namespace quilmera::art
