// Hair and tail, all tinted: front hair with bangs and side locks
// ("cabelloFrente"), back hair behind the head ("cabelloAtras") and tails
// ("cola"). Drawn in near-white greys with grey lines; the app multiplies the
// chosen colour in.
#include "figure.h"
#include "parts.h"
#include "tube.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace quilmera::art {
namespace {

using namespace figure;

// Gives filled hair pieces one fill tone, line tone and line width, so separately drawn parts
// match. y0 and y1 are the rough top and bottom of the piece; the tails share a fixed 400 to 640
// instead.
void hairFill(cairo_t* cr, const Shape& s, double y0, double y1) {
  shadedShape(cr, s, kTintFill, kTintLine, kLine, y0, y1);
}

// ----------------------------------------------------------- front hair --

// How the bangs end across the forehead.
enum class Cut {
  Pointed,     // soft pointed locks
  Blunt,       // one straight line, a few small notches
  Curtain,     // parted in the middle, swept aside to both temples
  SideSwept,   // long on one side, short on the other
  Spiky,       // deep gaps and sharp points
};

// Filled by position in frontStyle, newerFront and kDefaultFront, so a new field belongs at the
// end with a default, as cut has. The y values grow downwards: a valley with a smaller y than its
// tip lies above it.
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
  Cut cut = Cut::Pointed;
};

// Picks each trait with its own remainder of i, so the result depends on i alone and i must not be
// negative. For i = 10: c = 2, s = 11 % 5 = 1, e = 32 % 6 = 2, which gives 4 bangs, tips at 276,
// valleys at 232, locks to 450 and buns.
Front frontStyle(int i) {
  // Eight bang cuts, five side-lock lengths, six extras, mixed so that
  // neighbouring options differ in shape.
  static const double tips[8] = {262, 240, 276, 252, 230, 268, 286, 246};
  static const int bangs[8] = {5, 7, 4, 6, 9, 3, 5, 8};
  static const double sweeps[8] = {0, 14, -10, 0, 6, 24, -4, 0};
  static const double sides[5] = {380, 450, 0, 520, 410};
  int c = i % 8, s = (i / 8 + i) % 5, e = (i * 3 + i / 5) % 6;
  // Valleys sit 30, 37 or 44 above the tips as c % 3 goes 0, 1, 2. The locks are 26 to 38 wide and
  // the crown grows by 10 to 25.
  Front f{bangs[c], tips[c], tips[c] - 30 - (c % 3) * 7, sweeps[c], 0, sides[s],
          26.0 + 6 * (i % 3), 10.0 + 5 * (i % 4), e};
  // Remainder 3 puts the parting off centre and 5 puts it in the middle; the other styles keep 0,
  // which frontPath reads as no parting.
  if (i % 7 == 3) f.partX = 300;
  if (i % 7 == 5) f.partX = kMidX;
  return f;
}

// The front hair added after the first 44: each of the four newer cuts with
// seven side-lock and extra combinations.
Front newerFront(int n) {
  static const Cut cuts[4] = {Cut::Blunt, Cut::Curtain, Cut::SideSwept, Cut::Spiky};
  static const double sides[7] = {0, 400, 470, 540, 360, 500, 430};
  static const int bangs[7] = {6, 5, 7, 8, 4, 9, 6};
  static const double tips[7] = {250, 262, 240, 272, 256, 244, 266};
  // n runs from 0 to 27, four cuts by seven variants; 28 would make v = 7 and read past the end of
  // sides. For n = 27: c = 3 and v = 6, so Spiky with bangs[2] = 7, tips[5] = 244, locks to 430
  // and the spiky crown.
  const int c = n % 4, v = n / 4;
  Front f{bangs[(v + c) % 7], tips[(v + 2 * c) % 7], 0, 0, 0, sides[v], 24.0 + 8 * ((v + c) % 3), 8.0 + 6 * ((v + c) % 4),
          (v + c) % 6, cuts[c]};
  // Set afterwards because it follows from the chosen tip. The newer cuts shape their own gaps,
  // yet frontPath still starts the fringe from this height and strandLines ends its lines by it.
  f.valleyY = f.tipY - 34;
  return f;
}

// A known favourite as the default look: soft rounded bangs with long
// side locks and a little ahoge.
const Front kDefaultFront = {7, 258, 226, 4, 0, 462, 34, 14, 1};

// The bangs of the newer cuts, right to left from xR to xL.
void newerBangs(cairo_t* cr, const Front& f, double xR, double xL) {
  // Continues the path frontPath has open at the right end of the fringe and must leave it open
  // near xL, where frontPath adds the left side. Fewer than three bangs are raised to three.
  const int n = std::max(3, f.bangs);
  const double step = (xR - xL) / n;
  // The fringe itself spans about -0.77 to 0.77, since xR and xL lie 112 from the middle and the
  // skull's radius is 146.
  auto across = [&](double x) { return (x - kMidX) / kHeadRX; };  // -1 .. 1
  switch (f.cut) {
    case Cut::Blunt:  // a straight fringe with small notches, lower at the sides
      for (int k = 0; k <= n; ++k) {
        // The square term lowers both ends equally. With tipY = 250 the middle would be at 236 and
        // the ends at about 254.
        double x = xR - k * step, y = f.tipY - 14 + std::pow(across(x), 2) * 30;
        cairo_line_to(cr, x, y);
        // The notch lies halfway to the next point and 10 higher. None follows the last point, or
        // the path would run past xL.
        if (k < n) cairo_line_to(cr, x - step / 2, y - 10);
      }
      break;
    case Cut::Curtain:  // high in the middle, long curves to each temple
      // From the right temple the curve climbs to y = 186 beside the middle, then peaks at 172 on
      // the centre line. The second curve mirrors it, so the parting stays centred whatever tipY
      // is.
      cairo_curve_to(cr, xR - 10, f.tipY + 20, kMidX + 70, f.tipY - 10, kMidX + 12, kHeadTop + 64);
      cairo_line_to(cr, kMidX, kHeadTop + 50);
      cairo_line_to(cr, kMidX - 12, kHeadTop + 64);
      cairo_curve_to(cr, kMidX - 70, f.tipY - 10, xL + 10, f.tipY + 20, xL, f.tipY + 10);
      break;
    case Cut::SideSwept: {  // three or four broad locks swept from high on the right to low over the left eye
      // An odd number of bangs gives four locks, an even number three; the fringe width is then
      // shared out evenly.
      const int locks = 3 + f.bangs % 2;
      const double wide = (xR - xL) / locks;
      for (int k = 0; k < locks; ++k) {
        double x0 = xR - k * wide, x1 = x0 - wide, t = static_cast<double>(k + 1) / locks;
        // Tips descend in equal steps from y = 222 towards tipY + 36. With tipY = 250 and three
        // locks they aim at about 243, 265 and 286.
        double tip = kHeadTop + 100 + (f.tipY + 36 - kHeadTop - 100) * t;
        cairo_curve_to(cr, x0 - wide * 0.1, tip - 50, x1 + wide * 0.5, tip - 6, x1 - wide * 0.25, tip + 6);
        // Climbs back into the gap before the next lock. The last lock skips this, so the path
        // ends at its low tip and frontPath joins the left side from there.
        if (k + 1 < locks) cairo_curve_to(cr, x1, tip - 30, x1 + wide * 0.15, tip - 60, x1 + wide * 0.3, tip - 80);
      }
      break;
    }
    // Pointed does not come here, because frontPath draws that cut itself.
    default:  // spiky: sharp points, deep gaps
      for (int k = 0; k < n; ++k) {
        double x0 = xR - k * step, x1 = x0 - step;
        // Every second spike stops 22 higher, and the square term also shortens spikes far from
        // the middle, so the points do not line up.
        cairo_line_to(cr, (x0 + x1) / 2 + f.sweep * 0.5, f.tipY + 8 - (k % 2) * 22 - std::pow(across(x0), 2) * 20);
        cairo_line_to(cr, x1, f.tipY - 70);
      }
  }
}

// Traces the whole front as one closed outline: up the left side, over the crown, down the right,
// along the bangs from right to left, then back down the left. drawFront fills, clips and strokes
// with it, so it must give the same path for the same Front.
void frontPath(cairo_t* cr, const Front& f) {
  double vol = f.volume;
  double rx = kHeadRX + vol, ry = kHeadRY + vol;
  double templeY = kHeadCY + 24;
  // Starts the arc 24 below the skull's centre, level with templeY, and the end angle mirrors it
  // on the right. With volume 10, ry is 150, asin(0.16) is about 0.161 and a0 about 2.98. The min
  // keeps asin in its domain if ry were below 24.
  double a0 = M_PI + std::asin(std::min(1.0, 24.0 / ry)) * -1;  // left temple
  cairo_new_sub_path(cr);
  // Left side lock: outer edge down, inner edge up.
  double outerL = kMidX - rx + 6;
  // The outline begins at the tip of the left lock, two fifths of its width in from the outer
  // edge. Without locks it begins just inside the temple, at the point the last branch returns to.
  if (f.sideLen > 0) {
    cairo_move_to(cr, outerL + f.sideW * 0.4, f.sideLen);
    cairo_curve_to(cr, outerL - 6, f.sideLen - 60, outerL - 4, templeY + 30, outerL, templeY);
  } else {
    cairo_move_to(cr, outerL + 18, templeY + 10);
    cairo_line_to(cr, outerL, templeY);
  }
  // The scale turns the unit circle into the crown's ellipse and must be undone before the next
  // points, which are in canvas units. cairo_arc itself draws a line from the current point to the
  // start of the arc.
  cairo_save(cr);
  cairo_translate(cr, kMidX, kHeadCY);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, a0, 3 * M_PI - a0);
  cairo_restore(cr);
  double outerR = kMidX + rx - 6;
  if (f.sideLen > 0) {
    cairo_curve_to(cr, outerR + 4, templeY + 30, outerR + 6, f.sideLen - 60,
                   outerR - f.sideW * 0.4, f.sideLen);
    // The inner edge stops 30 above the temple, where the fringe takes over. The left lock repeats
    // this mirrored, so a change here belongs in the closing branch too.
    cairo_curve_to(cr, outerR - f.sideW, f.sideLen - 80, outerR - f.sideW - 4, templeY,
                   outerR - f.sideW - 10, templeY - 30);
  } else {
    cairo_line_to(cr, outerR - 18, templeY + 10);
  }
  // Bangs from right to left: valley, tip, valley ...
  double xR = kMidX + kHeadRX - 34, xL = kMidX - kHeadRX + 34;
  // bangs is a divisor here and in strandLines, so it must not be 0. The fringe is 224 wide, so
  // seven bangs are 32 apart.
  double step = (xR - xL) / f.bangs;
  auto valleyY = [&](double x) {
    double y = f.valleyY + std::pow((x - kMidX) / kHeadRX, 2) * 30;
    // Gaps are one step apart, so the nearest one to a parting inside the fringe is at most half a
    // step away and 0.6 always catches it. With 6 bangs and partX = 300 the step is about 37.3:
    // the gap at 293.3 rises to y = 162, while the one at 330.7 stays.
    if (f.partX != 0 && std::abs(x - f.partX) < step * 0.6) y = kHeadTop + 40;
    return y;
  };
  auto tipY = [&](int k, double x) {
    // The tips rise towards the temples while the gaps sink, so the outer locks are shorter. Odd
    // locks end another 12 higher to break up the row.
    double y = f.tipY - std::pow((x - kMidX) / kHeadRX, 2) * 22;
    return y - (k % 2) * 12;
  };
  double px = xR, py = valleyY(xR);
  cairo_line_to(cr, px, py - 20);
  // Both branches start from the point just added and leave the path open at the left for the
  // closing lines. The else has no braces and covers the for loop alone.
  if (f.cut != Cut::Pointed) {
    newerBangs(cr, f, xR, xL);
  } else
  for (int k = 0; k < f.bangs; ++k) {
    double nx = xR - (k + 1) * step;
    // Sweep moves the tip sideways but not its height, which comes from the middle of the lock.
    // With 7 bangs, sweep 4 and tipY 258, the first lock spans 368 to 336 and its tip is at x =
    // 356, y of about 248.5.
    double tx = (px + nx) / 2 + f.sweep, ty = tipY(k, (px + nx) / 2);
    double ny = valleyY(nx);
    cairo_curve_to(cr, px - step * 0.05, py + (ty - py) * 0.5, tx + step * 0.25, ty - 14, tx, ty);
    cairo_curve_to(cr, tx - step * 0.1, ty - 20, nx + step * 0.1, ny + (ty - ny) * 0.4, nx, ny);
    // The gap that ends this lock is the start of the next one, so neighbouring locks share a
    // point.
    px = nx;
    py = ny;
  }
  if (f.sideLen > 0) {
    cairo_curve_to(cr, outerL + f.sideW + 10, templeY - 30, outerL + f.sideW + 4, templeY,
                   outerL + f.sideW, f.sideLen - 80);
    // Closing draws the last straight piece, from the inner edge 80 above the lock's end to the
    // tip where the path began.
    cairo_close_path(cr);
  } else {
    cairo_line_to(cr, outerL + 18, templeY + 10);
    cairo_close_path(cr);
  }
}

// Runs one line to each gap between two bangs, leaving out the two ends of the fringe. It uses the
// plain valleyY, without the curve or parting that frontPath adds, so drawFront clips the lines to
// the hair.
void strandLines(cairo_t* cr, const Front& f) {
  double xR = kMidX + kHeadRX - 34, xL = kMidX - kHeadRX + 34;
  double step = (xR - xL) / f.bangs;
  for (int k = 1; k < f.bangs; ++k) {
    double x = xR - k * step;
    strokeShape(cr, [&](cairo_t* c2) {
      // Only 30% of the distance from the middle is kept at the top, so the lines fan out from the
      // crown. A gap at x = 336 gets a line starting at x = 280.
      cairo_move_to(c2, kMidX + (x - kMidX) * 0.3, kHeadTop + 20);
      cairo_curve_to(c2, x + 10, kHeadTop + 60, x + 4, f.valleyY - 40, x, f.valleyY + 10);
    }, kTintShade, 2.5);
  }
}

void angelRing(cairo_t* cr, const Front& f) {
  clipped(cr, [&](cairo_t* c2) { frontPath(c2, f); }, [&] {
    for (int k = 0; k < 7; ++k) {
      // Seven highlights run from 1.22 to 1.76 pi, over the top of the head from left to right
      // because y points down.
      double a = M_PI * (1.22 + k * 0.09);
      double x = kMidX + (kHeadRX - 10) * std::cos(a) * 0.95, y = kHeadCY - 20 + (kHeadRY - 20) * std::sin(a);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // A quarter turn past the radius lays the long side of the ellipse along the curve. Near the
      // top, a is about 1.5 pi, so the highlight lies almost level.
      cairo_rotate(cr, a + M_PI / 2);
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, 0, 0, 12, 5); }, kWhite, 0.9);
      cairo_restore(cr);
    }
  });
}

// drawFront calls this twice, before and after the main hair. Buns and the spiky crown belong to
// the first pass, so the hair covers their lower parts; the ahoge, braid and curls belong to the
// second. A new extra must test before, or it is drawn in both passes.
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
          // Six points alternate between y = 94 and 106, with gaps at 142. The straight base at
          // 182 lies within the crown that is painted over it.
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

// The order is the layering. The outline is stroked again after strands and highlights, which are
// clipped to the shape but could still cover the inner half of its line. The shading starts at the
// true top of the crown, kHeadTop minus the volume.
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
  int extra;       // 0 none, 1 twin tails, 2 ponytail, 3 top bun, 4 braids, 5 drills, 6 side tail,
                   // 7 buns at the nape, 8 long locks over the shoulders, 9 a bow of hair on top
};

// Row order matters: the first 18 rows are the base options and the last 6 are the bought set,
// reached at kBackFirst + i. newerBacks compares its candidates with both groups.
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

// newerBacks supplies the 54 options between kBackFirst and kBackTotal. The first two counts must
// agree with the rows of kBacks.
constexpr int kBackFirst = 18, kBackCompra = 6, kBackTotal = 72;

// The back hair added after the first 18: every length, edge and extra not
// yet drawn, each far enough in length from the others of its kind that it
// reads as its own cut.
const std::vector<Back>& newerBacks() {
  // Built on the first call and kept, so later calls return the same styles in the same order.
  // Changing the tables or the loops below can renumber the options from 18 on.
  static const std::vector<Back> list = [] {
    std::vector<Back> out;
    auto near = [&](const Back& a, const Back& b) {
      // Different extras or edges never clash. For equal ones, exactly 100 apart is far enough:
      // the side tail with a blunt edge at 500 is kept beside the one at 400.
      return a.extra == b.extra && a.edge == b.edge && std::abs(a.bottom - b.bottom) < 100;
    };
    const double bottoms[] = {460, 700, 560, 400, 760, 620, 500};
    // All three loops test the size because the list may fill up in the innermost one, and it must
    // stop at exactly 54.
    for (int round = 0; round < 7 && out.size() < kBackTotal - kBackFirst; ++round)
      for (int extra = 0; extra < 10 && out.size() < kBackTotal - kBackFirst; ++extra)
        for (int e = 0; e < 5 && out.size() < kBackTotal - kBackFirst; ++e) {
          // Adding the three counters gives neighbouring candidates different lengths, and over
          // seven rounds each pair of extra and edge meets each length once. The first candidate,
          // blunt at 460, is kept because the nearest plain blunt cut is at 620; the next, points
          // at 700, is dropped because of the one at 720.
          const double bottom = bottoms[(round + extra + e) % 7];
          if ((extra == 4 || extra == 5) && bottom > 520) continue;  // long hair would hide the braids or drills
          // Longer hair spreads wider, by 1 for every 8 below 380, plus 6 per edge kind. Length
          // 700 with e = 1 gives 150 + 40 + 6 = 196. The cast relies on Edge having five values,
          // counted from 0.
          const Back b{bottom, 150 + (bottom - 380) / 8 + e * 6, static_cast<Edge>(e), extra};
          bool taken = false;
          for (const Back& old : kBacks) taken = taken || near(old, b);
          for (const Back& made : out) taken = taken || near(made, b);
          if (!taken) out.push_back(b);
        }
    return out;
  }();
  return list;
}

// A half ellipse somewhat larger than the skull, then the right side down to the spread, the lower
// edge in eight pieces and the left side back up. Each edge kind must end its last piece near l,
// where the left curve takes over.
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
    // Pieces run from right to left. With spread 160 they are 40 wide: the first goes from 416 to
    // 376 and the last ends at 96.
    double x0 = r - (r - l) * k / n, x1 = r - (r - l) * (k + 1) / n, xm = (x0 + x1) / 2;
    double dip = (k % 2) * 10;
    switch (b.edge) {
      case Edge::Blunt: cairo_line_to(cr, x1, b.bottom); break;
      case Edge::Points:
        // Each lock curves up, then drops straight by 30. Even pieces end 10 above bottom and odd
        // ones on it, so the points alternate.
        cairo_curve_to(cr, x0, b.bottom - 30, xm, b.bottom - 20 - dip, x1, b.bottom - 40 + dip);
        cairo_line_to(cr, x1, b.bottom - 10 + dip);
        break;
      case Edge::Waves: cairo_curve_to(cr, x0 - 6, b.bottom + 16, x1 + 6, b.bottom + 16, x1, b.bottom); break;
      case Edge::Flip:
        // Only the two end pieces curl. The six between them run flat at bottom - 16, the height
        // at which the first curl ends.
        if (k == 0 || k == n - 1)
          cairo_curve_to(cr, x0 + (k == 0 ? 30 : -10), b.bottom + 10, x1, b.bottom - 10, x1, b.bottom - 16);
        else
          cairo_line_to(cr, x1, b.bottom - 16);
        break;
      case Edge::Fluffy:
        // Like Waves but deeper: a cubic with both controls 24 below its ends sags by three
        // quarters of that, 18, against 12 for Waves.
        cairo_curve_to(cr, x0 + 4, b.bottom + 24, x1 - 4, b.bottom + 24, x1, b.bottom);
        break;
    }
  }
  cairo_curve_to(cr, l - 4, b.bottom - 120, kMidX - rx - 6, kHeadCY + 120, kMidX - rx, kHeadCY);
  cairo_close_path(cr);
}

// i does not choose the extra, it only varies it: odd options give the tails a different last
// tubePath argument, and i % 3 changes the length of twin tails and shoulder locks.
void backExtras(cairo_t* cr, int extra, int i) {
  auto tail = [&](Point a, Point b, Point c, Point d, double w) {
    // The tail starts at 60% of its width, is full in the middle and ends 6 wide: 54, 90 and 6 for
    // the twin tails.
    hairFill(cr, [&](cairo_t* c2) { tubePath(c2, a, b, c, d, w * 0.6, w, 6, i % 2 ? 3 : 0); },
             a.y, d.y);
  };
  switch (extra) {
    case 1:  // twin tails
      symmetric(cr, kMidX, [&] {
        tail({120, 190}, {30, 260}, {40, 440}, {90, 600.0 + (i % 3) * 40}, 90);
        // Drawn after the tail so that it covers the root. Inside symmetric only the left side is
        // described.
        hairFill(cr, [](cairo_t* c2) { ellipsePath(c2, 124, 196, 24, 22); }, 174, 218);
      });
      break;
    case 2:  // ponytail to the right
      tail({370, 170}, {470, 170}, {470, 380}, {420, 540}, 80);
      break;
    case 3:  // bun at the top back
      // drawBack paints this before the hair. The bun reaches up to y = 64 and the back hair to
      // 104, so about 40 show above it.
      hairFill(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX, kHeadTop - 6, 62, 52); }, kHeadTop - 58,
               kHeadTop + 46);
      break;
    case 4:  // braids
      symmetric(cr, kMidX, [&] {
        // Seven beads, 34 apart and 48 tall, overlap by 14 and read as one braid down to y = 628.
        // newerBacks skips braids with hair longer than 520, which would hide most of them.
        for (int k = 0; k < 7; ++k)
          hairFill(cr, [k](cairo_t* c2) { ellipsePath(c2, 132 - k * 2, 400 + k * 34, 22, 24); },
                   376 + k * 34, 424 + k * 34);
      });
      break;
    case 5:  // drills
      symmetric(cr, kMidX, [&] {
        // Each tube spans 60 in height but the next starts 50 lower, so they overlap. They narrow
        // on the way down, from 56 across the middle to 32.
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
    case 7:  // buns low at the nape
      symmetric(cr, kMidX, [&] {
        hairFill(cr, [](cairo_t* c2) { ellipsePath(c2, kMidX - 128, 420, 50, 46); }, 374, 466);
      });
      break;
    case 8:  // long locks over the shoulders
      symmetric(cr, kMidX, [&] {
        // The locks end at 620, 590 or 560 as i % 3 goes 0, 1, 2.
        tail({kMidX - 130, 300}, {kMidX - 150, 400}, {kMidX - 140, 520}, {kMidX - 128, 620.0 - (i % 3) * 30}, 52);
      });
      break;
    case 9:  // a bow tied of hair on top
      symmetric(cr, kMidX, [&] {
        hairFill(cr, [](cairo_t* c2) {
          cairo_move_to(c2, kMidX, kHeadTop + 4);
          cairo_curve_to(c2, kMidX - 40, kHeadTop - 70, kMidX - 120, kHeadTop - 40, kMidX - 90, kHeadTop + 10);
          cairo_curve_to(c2, kMidX - 70, kHeadTop + 30, kMidX - 30, kHeadTop + 20, kMidX, kHeadTop + 4);
          cairo_close_path(c2);
        }, kHeadTop - 60, kHeadTop + 30);
      });
      break;
    default: break;
  }
}

// Paints the extra before or after the hair, then darkens the inside and strokes the outline
// again, because the clipped shading can cover the inner half of the line.
void drawBack(cairo_t* cr, const Back& b, int i) {
  // Buns at the nape and locks over the shoulders lie on the hair; the rest behind it.
  const bool onTop = b.extra == 7 || b.extra == 8;
  if (!onTop) backExtras(cr, b.extra, i);
  auto shape = [&](cairo_t* c2) { backPath(c2, b); };
  hairFill(cr, shape, kHeadTop, b.bottom);
  clipped(cr, shape, [&] {  // the darker underside seen around the neck
    fillShape(cr, [&](cairo_t* c2) {
      // Centred slightly below halfway between chin and hair end. The height radius must stay
      // positive, so bottom has to exceed 298; the shortest style, 380, gives 41.
      ellipsePath(c2, kMidX, (kChinY + b.bottom) / 2 + 10, b.spread * 0.75, (b.bottom - kChinY) / 2 + 60);
    }, kTintShade);
    for (int k = -2; k <= 2; ++k)
      strokeShape(cr, [&](cairo_t* c2) {
        // Five strands start 50 apart at y = 342 and end 70 apart at the bottom, following the
        // hair as it widens.
        cairo_move_to(c2, kMidX + k * 50, kHeadCY + 80);
        cairo_curve_to(c2, kMidX + k * 60, b.bottom - 80, kMidX + k * 66, b.bottom - 40,
                       kMidX + k * 70, b.bottom);
      }, kTintDeep, 2);
  });
  strokeShape(cr, shape, kTintLine, kLine);
  if (onTop) backExtras(cr, b.extra, i);
}

// ---------------------------------------------------------------- tails --

// The tails added after the first 18.
void newerTail(cairo_t* cr, int n, Point base, const std::function<void(const Shape&)>& fill) {
  // Ties the tube to the shared root and takes the other three points as canvas positions. Moving
  // base therefore moves the root but leaves the far end and the ornaments drawn there in place.
  auto tube = [&](Point b, Point c, Point d, double w0, double wm, double w1, double wobble = 0) {
    fill([=](cairo_t* c2) { tubePath(c2, base, b, c, d, w0, wm, w1, wobble); });
  };
  switch (n) {
    case 0:  // mermaid fin
      tube({340, 640}, {420, 660}, {440, 600}, 30, 26, 12);
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 440, 606); cairo_curve_to(c2, 470, 540, 500, 540, 500, 560);
        cairo_curve_to(c2, 480, 590, 490, 640, 520, 660); cairo_curve_to(c2, 490, 670, 460, 650, 440, 606);
        cairo_close_path(c2);
      });
      break;
    case 1:  // dragon tail with spikes along its back
      tube({380, 660}, {480, 640}, {490, 520}, 34, 24, 6);
      for (int k = 0; k < 5; ++k)
        fill([k, base](cairo_t* c2) {
          // Repeats the tube's points to place the spikes along the same curve, at 0.15 to 0.83 of
          // it. Both sets of numbers must change together.
          Point p = bezier(base, {380, 660}, {480, 640}, {490, 520}, 0.15 + k * 0.17);
          cairo_move_to(c2, p.x - 10, p.y - 8); cairo_line_to(c2, p.x + 4, p.y - 34); cairo_line_to(c2, p.x + 12, p.y - 6);
          cairo_close_path(c2);
        });
      break;
    case 2:  // cloud-puff tail
      // Each puff is 22 further right, 18 higher and 3 smaller in both radii than the one before,
      // and overlaps it.
      for (int k = 0; k < 4; ++k)
        fill([k, base](cairo_t* c2) { ellipsePath(c2, base.x + 40 + k * 22, base.y - 10 - k * 18, 30 - k * 3, 28 - k * 3); });
      break;
    case 3:  // thin tail with a heart tip
      tube({400, 680}, {480, 640}, {460, 520}, 10, 9, 7);
      fill([](cairo_t* c2) { heartPath(c2, 460, 500, 26); });
      break;
    case 4:  // squirrel: a big S curl up the back
      tube({420, 620}, {300, 420}, {430, 330}, 30, 110, 40, 6);
      break;
    case 5:  // lion: a thin tail ending in a tuft
      tube({380, 650}, {470, 640}, {480, 560}, 10, 10, 8);
      fill([](cairo_t* c2) { tubePath(c2, {480, 570}, {486, 540}, {476, 510}, {470, 490}, 26, 40, 8, 6); });
      break;
    case 6:  // lightning zigzag
      fill([base](cairo_t* c2) {
        // The zigzag climbs one edge to its tip at (480, 360) and comes back down the other, so
        // the bolt is one closed shape.
        cairo_move_to(c2, base.x - 10, base.y + 8); cairo_line_to(c2, 370, 520); cairo_line_to(c2, 350, 520);
        cairo_line_to(c2, 420, 440); cairo_line_to(c2, 400, 440); cairo_line_to(c2, 480, 360); cairo_line_to(c2, 446, 456);
        cairo_line_to(c2, 466, 456); cairo_line_to(c2, 400, 540); cairo_line_to(c2, 420, 540); cairo_line_to(c2, base.x + 14, base.y + 10);
        cairo_close_path(c2);
      });
      break;
    case 7:  // peacock fan
      for (int k = -2; k <= 2; ++k)
        fill([k, base](cairo_t* c2) {
          // Minus half pi points straight up because y grows downwards. The five feathers fan out
          // to about 41 degrees on either side, and later ones lie over those to their left.
          double a = -M_PI / 2 + k * 0.36;
          tubePath(c2, base, {base.x + 60 * std::cos(a), base.y + 60 * std::sin(a)}, {base.x + 120 * std::cos(a), base.y + 120 * std::sin(a)},
                   {base.x + 170 * std::cos(a), base.y + 170 * std::sin(a)}, 8, 40, 30);
        });
      break;
    case 8:  // double curl, like a pig's
      // An open spiral cannot be filled, so it is stroked twice: 12 wide in the line tone, then 6
      // wide in the fill tone, which leaves a border of 3 on each side. Both loops must trace the
      // same points.
      strokeShape(cr, [base](cairo_t* c2) {
        for (double a = 0; a < 6 * M_PI; a += 0.15) {
          // Three turns take the radius from 8 to about 49. Turns lie some 13.8 apart, just more
          // than the 12 of the wide stroke, so they do not merge.
          double r = 8 + a * 2.2;
          cairo_line_to(c2, base.x + 46 + r * std::cos(a), base.y - 10 + r * std::sin(a));
        }
      }, kTintLine, 12);
      strokeShape(cr, [base](cairo_t* c2) {
        for (double a = 0; a < 6 * M_PI; a += 0.15) {
          double r = 8 + a * 2.2;
          cairo_line_to(c2, base.x + 46 + r * std::cos(a), base.y - 10 + r * std::sin(a));
        }
      }, kTintFill, 6);
      break;
    case 9:  // long tail trailing on the floor
      tube({300, 720}, {440, 740}, {500, 700}, 22, 18, 8);
      break;
    case 10:  // short fluffy deer tail pointing up
      tube({310, 520}, {330, 480}, {330, 470}, 30, 46, 24, 5);
      break;
    case 11:  // ringed raccoon tail
      tube({420, 640}, {500, 540}, {440, 420}, 30, 66, 22, 3);
      for (int k = 0; k < 4; ++k)
        strokeShape(cr, [k, base](cairo_t* c2) {
          // The rings sit on the tube's own curve at 0.3, 0.47, 0.64 and 0.81, so its points are
          // repeated here and must be kept equal.
          Point p = bezier(base, {420, 640}, {500, 540}, {440, 420}, 0.3 + k * 0.17);
          cairo_move_to(c2, p.x - 30, p.y - 6); cairo_line_to(c2, p.x + 30, p.y + 6);
        }, kTintDeep, 8);
      break;
    case 12:  // three slim tails fanned out
      // Every control point shifts with k, which spreads the tips: the first tail ends at (470,
      // 460), the last at (370, 300).
      for (int k = 0; k < 3; ++k) tube({360.0 + k * 30, 620.0 - k * 40}, {460.0 - k * 20, 560.0 - k * 70}, {470.0 - k * 50, 460.0 - k * 80}, 10, 14, 4);
      break;
    case 13:  // a bow on a plain tail
      tube({360, 640}, {470, 600}, {460, 480}, 16, 16, 12);
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 430, 604); cairo_line_to(c2, 400, 580); cairo_line_to(c2, 404, 630); cairo_close_path(c2);
        cairo_move_to(c2, 430, 604); cairo_line_to(c2, 462, 584); cairo_line_to(c2, 458, 632); cairo_close_path(c2);
      });
      break;
    case 14:  // leaf-shaped tail
      fill([base](cairo_t* c2) {
        cairo_move_to(c2, base.x, base.y);
        cairo_curve_to(c2, 420, 600, 520, 500, 480, 380);
        cairo_curve_to(c2, 400, 420, 360, 500, base.x + 14, base.y - 8);
        cairo_close_path(c2);
      });
      // The vein is drawn over the filled leaf and ends at the same tip, (480, 380).
      strokeShape(cr, [base](cairo_t* c2) { cairo_move_to(c2, base.x + 6, base.y - 4); cairo_curve_to(c2, 400, 520, 450, 450, 480, 380); }, kTintDeep, 3);
      break;
    case 15:  // a round pompom on a short stalk
      tube({310, 600}, {320, 610}, {330, 620}, 12, 12, 12);
      fill([](cairo_t* c2) { ellipsePath(c2, 350, 630, 26, 24); });
      break;
    case 16:  // a wide beaver paddle
      tube({320, 590}, {340, 600}, {350, 600}, 14, 14, 14);
      fill([](cairo_t* c2) { roundRectPath(c2, 340, 570, 90, 60, 26); });
      break;
    default:  // a long wavy snake tail
      fill([base](cairo_t* c2) {
        std::vector<Point> spine;
        // The spine has 25 points, 8 apart, on a sine wave that climbs 6 per point, so it ends 192
        // to the right of base.
        for (int k = 0; k <= 24; ++k) spine.push_back({base.x + k * 8.0, base.y + 60 + 30 * std::sin(k * 0.5) - k * 6.0});
        // The upper edge goes out along the spine and the next loop returns along the lower one.
        // The offset shrinks from 10 to 2.8, so the body tapers from 20 to 5.6 thick; beyond 33
        // points the edges would cross.
        for (std::size_t k = 0; k < spine.size(); ++k) cairo_line_to(c2, spine[k].x, spine[k].y - 10 + k * 0.3);
        // The test comes before the decrement, so k visits the last index down to 0 without the
        // unsigned value wrapping inside the loop.
        for (std::size_t k = spine.size(); k-- > 0;) cairo_line_to(c2, spine[k].x, spine[k].y + 10 - k * 0.3);
        cairo_close_path(c2);
      });
  }
}

void drawTail(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  // The shared root of the tails, at (286, 554). Most other points below are fixed canvas
  // positions and do not follow it.
  Point base{kMidX + 30, kHipY - 20};
  auto fill = [&](const Shape& s) { hairFill(cr, s, 400, 640); };
  switch (i) {
    case 0: fill([&](cairo_t* c2) { tubePath(c2, base, {360, 620}, {470, 560}, {440, 430}, 18, 18, 14); }); break;
    case 1:
      fill([&](cairo_t* c2) { tubePath(c2, base, {360, 640}, {500, 600}, {460, 420}, 20, 90, 4, 4); });
      // The white tip uses fillShape rather than hairFill, so it adds no outline of its own.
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
      // Two turns of radius 16 move right by 6 per radian, about 38 per turn, which draws a
      // spring. The 14 wide line and the 8 wide one over it leave a border of 3 on each side.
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
      // The clip repeats the tube just filled, so the tall stripes, 16 wide and 40 apart, show on
      // the tail alone. If one tube changes, the other must too.
      clipped(cr, [&](cairo_t* c2) { tubePath(c2, base, {380, 660}, {500, 600}, {460, 440}, 24, 60, 14); }, [&] {
        for (int k = 0; k < 5; ++k)
          fillShape(cr, [k](cairo_t* c2) { cairo_rectangle(c2, 300 + k * 40, 420, 16, 300); }, kTintDeep, 0.7);
      });
      break;
    case 12: fill([&](cairo_t* c2) { tubePath(c2, base, {320, 590}, {350, 600}, {360, 590}, 26, 26, 16); }); break;
    case 13:
      // Too thin for a tube with an outline, so two strokes of the same curve, 7 and then 3 wide,
      // leave a border of 2 on each side.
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
      // The same tube as option 0, with two triangles that meet at (410, 560) as a bow.
      fill([&](cairo_t* c2) { tubePath(c2, base, {360, 620}, {470, 560}, {440, 430}, 18, 18, 14); });
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 410, 560); cairo_line_to(c2, 380, 540); cairo_line_to(c2, 384, 580);
        cairo_close_path(c2);
        cairo_move_to(c2, 410, 560); cairo_line_to(c2, 440, 546); cairo_line_to(c2, 436, 584);
        cairo_close_path(c2);
      });
      break;
    case 17:
      for (int k = 0; k < 3; ++k)
        fill([&, k](cairo_t* c2) {
          tubePath(c2, base, {300.0 + k * 80, 660}, {340.0 + k * 90, 540 - k * 30.0}, {300.0 + k * 80, 420 - k * 20.0},
                   14, 60, 4, 3);
        });
      break;
    // Options 0 to 17 are handled above, so option 18 becomes case 0 of newerTail.
    default: newerTail(cr, i - 18, base, fill);
  }
}

}  // namespace

void drawHair(SpriteWriter& out) {
  out.addSet("Sprites/cabelloFrente", "cabelloFrente", 72, kFigureW, kFigureH, [](int i, Canvas& c) {
    // Option 40 is replaced by the default look, so frontStyle(40) goes unused. Options 44 to 71
    // become 0 to 27 for newerFront, the full range its tables allow; raising the count of 72
    // needs more variants there first.
    drawFront(c.cr(), i == 40 ? kDefaultFront : i < 44 ? frontStyle(i) : newerFront(i - 44));
  });
  out.addSet("Sprites/cabelloFrente", "cabelloFrenteCompra", 6, kFigureW, kFigureH, [](int i, Canvas& c) {
    // Starts from styles 2, 7, 12 and so on to 27, then overrides them: a fuller crown, locks from
    // 480 to 580 and an extra that is never 0. The sixth option wraps round to the ahoge again.
    Front f = frontStyle(i * 5 + 2);
    f.volume += 12;
    f.extra = 1 + i % 5;
    f.sideLen = 480 + i * 20;
    drawFront(c.cr(), f);
  });
  out.addSet("Sprites/cabelloAtras", "cabelloAtras", kBackTotal, kFigureW, kFigureH, [](int i, Canvas& c) {
    // at() throws if the filter in newerBacks ever yields fewer than 54 styles, where plain
    // indexing would read past the end.
    drawBack(c.cr(), i < kBackFirst ? kBacks[i] : newerBacks().at(static_cast<std::size_t>(i - kBackFirst)), i);
  });
  // The style comes from the last six rows of kBacks, while i is passed on from 0, so the small
  // variations in backExtras count within this set.
  out.addSet("Sprites/cabelloAtras", "cabelloAtrasCompra", kBackCompra, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawBack(c.cr(), kBacks[kBackFirst + i], i); });
  out.addSet("Sprites/cola", "cola", kBaseOptions, kFigureW, kFigureH, drawTail);
}

}  // namespace quilmera::art
