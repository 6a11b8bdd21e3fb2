// Things worn on the head: ears ("orejas", tinted), horns ("cuernos"), hats
// ("gorro") and glasses ("lentes").
#include "catalogue/part_masks.h"
#include "figure.h"
#include "parts.h"
#include "patterns.h"
#include "tube.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace quilmera::art {
namespace {

using namespace figure;

// ---------------------------------------------------------------- ears --

// One ear on the left of the head; `kind` picks the animal.
void ear(cairo_t* cr, int kind, double size) {
  // Shape helpers for every ear kind. Apart from the wolf's tuft, which is kWhite, everything
  // ear() draws uses a kTint colour, so a new kind should do the same if it is to be tinted with
  // the rest.
  auto fill = [&](const Shape& s, Rgb f = kTintFill) { shadedShape(cr, s, f, kTintLine, kLine, 60, 320); };
  auto inner = [&](const Shape& s) { fillShape(cr, s, kTintShade); };
  // Scaling happens about (150, 168), so a top ear grows or shrinks without leaving the skull. The
  // cat's tip at (130, 78) lands at (135.6, 103.2) for size 0.72. Side ears use absolute
  // coordinates but scale about the same point, so they also move: the round ear's centre (112,
  // 312) goes to about (122.6, 271.7) at 0.72.
  double bx = 150, by = 168;  // where a top ear meets the skull
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_scale(cr, size, size);
  cairo_translate(cr, -bx, -by);
  switch (kind) {
    case 0:  // round human-like ear at the side
      fill([](cairo_t* c2) { ellipsePath(c2, 112, 312, 20, 30); });
      inner([](cairo_t* c2) { ellipsePath(c2, 114, 312, 9, 18); });
      break;
    case 1:  // cat
    case 2: {  // fox (taller)
      // Only the height differs between the two animals. The base points stay fixed while the tip
      // and the upper control points follow h, so the tip sits at y 78 for the cat and y 38 for
      // the fox before scaling.
      double h = kind == 1 ? 90 : 130;
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, bx - 40, by + 30);
        cairo_curve_to(c2, bx - 44, by - h * 0.5, bx - 30, by - h, bx - 20, by - h);
        cairo_curve_to(c2, bx, by - h * 0.8, bx + 30, by - 30, bx + 50, by - 8);
        cairo_close_path(c2);
      });
      inner([&](cairo_t* c2) {
        cairo_move_to(c2, bx - 26, by + 10);
        cairo_curve_to(c2, bx - 28, by - h * 0.4, bx - 22, by - h * 0.75, bx - 18, by - h * 0.75);
        cairo_curve_to(c2, bx - 4, by - h * 0.6, bx + 16, by - 26, bx + 30, by - 6);
        cairo_close_path(c2);
      });
      break;
    }
    case 3:  // bunny, upright
      fill([&](cairo_t* c2) { tubePath(c2, {bx + 10, by + 10}, {bx - 10, by - 80}, {bx - 40, by - 170}, {bx - 20, by - 200}, 40, 56, 20); });
      inner([&](cairo_t* c2) { tubePath(c2, {bx + 8, by - 10}, {bx - 10, by - 80}, {bx - 36, by - 160}, {bx - 20, by - 186}, 14, 26, 8); });
      break;
    case 4:  // lop bunny, hanging
      fill([&](cairo_t* c2) { tubePath(c2, {bx + 10, by + 4}, {bx - 70, by - 20}, {bx - 70, by + 120}, {bx - 40, by + 200}, 44, 56, 30); });
      break;
    case 5:  // bear
      fill([&](cairo_t* c2) { ellipsePath(c2, bx - 14, by - 20, 40, 38); });
      inner([&](cairo_t* c2) { ellipsePath(c2, bx - 14, by - 18, 20, 18); });
      break;
    case 6:  // elf, long and pointed at the side
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 118, 290);
        cairo_curve_to(c2, 90, 280, 50, 250, 30, 220);
        cairo_curve_to(c2, 60, 270, 80, 330, 116, 340);
        cairo_close_path(c2);
      }, kTintFill);
      break;
    case 7:  // dog, folded
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, bx + 30, by - 20);
        cairo_curve_to(c2, bx - 20, by - 70, bx - 90, by - 30, bx - 70, by + 60);
        cairo_curve_to(c2, bx - 40, by + 70, bx - 30, by + 20, bx - 10, by);
        cairo_close_path(c2);
      });
      break;
    case 8:  // mouse, big and round
      fill([&](cairo_t* c2) { ellipsePath(c2, bx - 30, by - 30, 60, 58); });
      inner([&](cairo_t* c2) { ellipsePath(c2, bx - 30, by - 28, 36, 34); });
      break;
    case 9:  // wolf: tall, pointed, a tuft inside
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, bx - 44, by + 30); cairo_line_to(c2, bx - 30, by - 150); cairo_line_to(c2, bx + 46, by - 4);
        cairo_close_path(c2);
      });
      inner([&](cairo_t* c2) {
        cairo_move_to(c2, bx - 26, by + 10); cairo_line_to(c2, bx - 24, by - 100); cairo_line_to(c2, bx + 24, by - 4);
        cairo_close_path(c2);
      });
      // Each tuft blob sits 8 px right of the one before and 10 px higher, drawn after the inner
      // shape so it stays on top of it.
      for (int k = 0; k < 3; ++k)
        fillShape(cr, [&, k](cairo_t* c2) { ellipsePath(c2, bx - 14 + k * 8, by - 8 - k * 10, 7, 10); }, kWhite);
      break;
    case 10:  // hamster: small round ears high on the head
      fill([&](cairo_t* c2) { ellipsePath(c2, bx + 6, by - 14, 26, 24); });
      inner([&](cairo_t* c2) { ellipsePath(c2, bx + 6, by - 12, 13, 12); });
      break;
    case 11:  // deer: leaf-shaped, sticking out sideways
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, bx + 10, by + 16);
        cairo_curve_to(c2, bx - 40, by - 40, bx - 110, by - 30, bx - 130, by + 4);
        cairo_curve_to(c2, bx - 100, by + 30, bx - 40, by + 40, bx + 10, by + 16);
        cairo_close_path(c2);
      });
      inner([&](cairo_t* c2) { ellipsePath(c2, bx - 60, by + 2, 40, 12); });
      break;
    case 12:  // fennec: huge and wide
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, bx - 30, by + 40);
        cairo_curve_to(c2, bx - 110, by - 40, bx - 110, by - 120, bx - 96, by - 150);
        cairo_curve_to(c2, bx - 40, by - 120, bx + 30, by - 60, bx + 56, by - 6);
        cairo_close_path(c2);
      });
      inner([&](cairo_t* c2) {
        cairo_move_to(c2, bx - 20, by + 16);
        cairo_curve_to(c2, bx - 80, by - 40, bx - 84, by - 100, bx - 80, by - 118);
        cairo_curve_to(c2, bx - 40, by - 90, bx + 10, by - 50, bx + 30, by - 8);
        cairo_close_path(c2);
      });
      break;
    case 13:  // fish fins at the side of the head
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 116, 270);
        cairo_curve_to(c2, 80, 240, 40, 230, 30, 250);
        cairo_curve_to(c2, 50, 280, 40, 320, 30, 350);
        cairo_curve_to(c2, 60, 350, 90, 340, 116, 330);
        cairo_close_path(c2);
      });
      // Three fin rays that fan out: their roots are 14 px apart (y 290, 304, 318) and their outer
      // ends 36 px apart (y 262, 298, 334).
      for (int k = 0; k < 3; ++k)
        strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, 110, 290 + k * 14); cairo_line_to(c2, 50, 262 + k * 36); }, kTintDeep, 3);
      break;
    case 14:  // bat: wide with scalloped edges
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, bx - 30, by + 30);
        cairo_line_to(c2, bx - 80, by - 110);
        cairo_curve_to(c2, bx - 50, by - 90, bx - 40, by - 80, bx - 20, by - 84);
        cairo_curve_to(c2, bx - 10, by - 60, bx + 10, by - 50, bx + 30, by - 52);
        cairo_curve_to(c2, bx + 30, by - 30, bx + 40, by - 20, bx + 50, by - 8);
        cairo_close_path(c2);
      });
      break;
    case 15:  // sheep: droopy ovals at the side
      // This save nests inside the one at the top of ear(). Its restore must come before the
      // break, because the final restore would otherwise pop the wrong state and leave the ear's
      // scale on the context.
      cairo_save(cr);
      cairo_translate(cr, 108, 232);
      cairo_rotate(cr, 0.5);
      fill([](cairo_t* c2) { ellipsePath(c2, -20, 0, 44, 20); });
      inner([](cairo_t* c2) { ellipsePath(c2, -20, 0, 28, 9); });
      cairo_restore(cr);
      break;
    case 16:  // pixie: small and pointed at the side, tip up
      fill([](cairo_t* c2) {
        cairo_move_to(c2, 118, 300); cairo_curve_to(c2, 100, 280, 80, 250, 84, 214);
        cairo_curve_to(c2, 100, 250, 116, 270, 124, 290); cairo_close_path(c2);
      });
      break;
    // Kind 17 lands here, the last one drawEars() can produce. A new kind needs its own case
    // above, or it will be drawn as this ear.
    default:  // spaniel: long, wavy, hanging beside the face
      fill([&](cairo_t* c2) { tubePath(c2, {bx + 4, by + 8}, {bx - 60, by + 30}, {bx - 60, by + 150}, {bx - 50, by + 210}, 40, 60, 50, 8); });
  }
  // Puts back the caller's coordinates, which drawEars() relies on when it adds tufts after the
  // ears.
  cairo_restore(cr);
}

// Nine kinds, each at full size, smaller, and (for the last six) smaller
// with fluffy tufts; ear 1 is the default cat ear.
// From 24 on, nine more kinds at full size and smaller.
void drawEars(int i, Canvas& c) {
  // Splits an option into animal and size. Below 24 the nine kinds repeat: 20 gives kind 2 and
  // size 2, the fox at 1.2. From 24 on the count restarts at kind 9: 24 is the wolf at full size,
  // 33 the wolf at 0.72. The first range stops at 23, so only kinds 0 to 5 get size 2 there.
  int kind = i < 24 ? i % 9 : 9 + (i - 24) % 9, size = i < 24 ? i / 9 : (i - 24) / 9;
  symmetric(c.cr(), kMidX, [&] { ear(c.cr(), kind, size == 0 ? 1.0 : size == 1 ? 0.72 : 1.2); });
  // The tufts are placed in canvas coordinates, outside ear()'s scaling, so they sit at the same
  // spots for each kind: centres (140, 150), (134, 136) and (128, 122) on the left side.
  if (size == 2) {
    symmetric(c.cr(), kMidX, [&] {
      for (int k = 0; k < 3; ++k)
        fillShape(c.cr(), [k](cairo_t* c2) { ellipsePath(c2, 140 - k * 6, 150 - k * 14, 9, 6); }, kWhite);
    });
  }
}

// --------------------------------------------------------------- horns --

void drawHorns(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb tones[] = {hex(0xfff3d6), hex(0xe05a6b), hex(0x6b5a8a), hex(0xc9a37a), hex(0xbfe8ff), hex(0xffd24a)};
  // Adding i / 6 shifts the colour by one for each block of six, so a kind changes colour along
  // with its size. Kind 0 gets tone 0 at option 0, tone 1 at 6 (7 % 6), tone 2 at 12 and tone 3 at
  // 18. With plain i % 6 it would keep one colour at all sizes.
  Rgb col = tones[(i + i / 6) % 6];
  Rgb line = lineFor(col);
  // Six kinds at four sizes, then (from 24) six more kinds at three sizes.
  int kind = i < 24 ? i % 6 : 6 + (i - 24) % 6, size = i < 24 ? i / 6 : (i - 24) / 6;
  auto horn = [&](const Shape& s) { shadedShape(cr, s, col, line, kLine, 40, 200); };
  // The four sizes come out as 0.66, 0.80, 0.94 and 1.08. The kinds from 24 on start again at
  // 0.66.
  double s = 0.66 + 0.14 * size;  // the largest antlers still fit the canvas
  // The unicorn horn stands on the midline, so it is drawn once, before the mirrored path used by
  // the other kinds. It scales about (kMidX, 140), the middle of its base, which keeps it seated
  // on the head at any size.
  if (kind == 3) {  // unicorn: one spiral horn in the middle
    cairo_translate(cr, kMidX, 140);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -kMidX, -140);
    horn([](cairo_t* c2) {
      cairo_move_to(c2, kMidX - 22, 140); cairo_line_to(c2, kMidX, 30); cairo_line_to(c2, kMidX + 22, 140);
      cairo_close_path(c2);
    });
    for (int k = 1; k < 5; ++k)
      strokeShape(cr, [k](cairo_t* c2) {
        // The stripe's half width follows the cone. The cone narrows from 22 to 0 over 110 px, so
        // 22 px further up it has lost 4.4: at k = 1 the stripe lies at y 118 with half width
        // 17.6. Changing the cone's corners means changing these numbers too. The 10 px drop from
        // right to left gives the spiral look.
        double y = 140 - k * 22, w = 22 - k * 4.4;
        cairo_move_to(c2, kMidX - w, y + 6); cairo_line_to(c2, kMidX + w, y - 4);
      }, line, 2.5);
    return;
  }
  symmetric(cr, kMidX, [&] {
    // From here the origin is the horn's root at (170, 150), with negative x pointing outwards and
    // negative y up, and the cases below are written in those coordinates. Save and restore stay
    // inside the lambda so that each run starts from an unscaled context.
    cairo_save(cr);
    cairo_translate(cr, 170, 150);
    cairo_scale(cr, s, s);
    switch (kind) {
      case 0: horn([](cairo_t* c2) { tubePath(c2, {0, 10}, {-10, -30}, {-30, -60}, {-50, -70}, 36, 24, 2); }); break;
      case 1: horn([](cairo_t* c2) { tubePath(c2, {0, 10}, {0, -40}, {10, -80}, {-4, -110}, 34, 22, 2); }); break;
      case 2:  // ram curl at the side
        horn([](cairo_t* c2) { tubePath(c2, {-20, 40}, {-90, 0}, {-110, 120}, {-50, 110}, 40, 34, 14); });
        break;
      // One beam and two thinner tines. The tines start at (-26, -50) and (-40, -84), close to the
      // beam's centre line at about 0.4 and 0.65 of its curve, so if the beam is bent they have to
      // move with it.
      case 4:  // antlers
        horn([](cairo_t* c2) { tubePath(c2, {0, 10}, {-20, -40}, {-40, -80}, {-70, -120}, 16, 12, 4); });
        horn([](cairo_t* c2) { tubePath(c2, {-26, -50}, {-50, -60}, {-70, -60}, {-90, -80}, 12, 9, 3); });
        horn([](cairo_t* c2) { tubePath(c2, {-40, -84}, {-30, -110}, {-20, -120}, {-10, -140}, 10, 8, 3); });
        break;
      case 5:  // little round nubs
        horn([](cairo_t* c2) { ellipsePath(c2, -6, -10, 22, 26); });
        break;
      case 6:  // oni: short thick cones standing straight up
        horn([](cairo_t* c2) {
          cairo_move_to(c2, -30, 14); cairo_curve_to(c2, -26, -30, -12, -60, 0, -76);
          cairo_curve_to(c2, 10, -60, 24, -30, 28, 14); cairo_close_path(c2);
        });
        break;
      case 7:  // devil hooks curling inwards
        horn([](cairo_t* c2) { tubePath(c2, {0, 10}, {-30, -30}, {-10, -80}, {30, -70}, 30, 20, 2); });
        break;
      case 8:  // goat horns swept far back
        horn([](cairo_t* c2) { tubePath(c2, {0, 10}, {-20, -60}, {-80, -90}, {-130, -50}, 30, 20, 3); });
        // The rings are placed on the horn's own centre line, so the four points given to bezier()
        // must stay equal to those given to tubePath() above. They fall at 0.18, 0.36, 0.54 and
        // 0.72 of the curve. At 0.54 the centre is about (-60, -64), and the ring runs 10 px to
        // either side of it.
        for (int k = 1; k < 5; ++k)
          strokeShape(cr, [k](cairo_t* c2) {
            Point p = bezier({0, 10}, {-20, -60}, {-80, -90}, {-130, -50}, k * 0.18);
            cairo_move_to(c2, p.x - 10, p.y - 6); cairo_line_to(c2, p.x + 10, p.y + 6);
          }, line, 2.5);
        break;
      // The tip reaches y -150. At scale 0.94 that is 141 px above the root at y 150, leaving 9 px
      // to the top of the canvas, so there is little room to make these taller.
      case 9:  // demon crescents rising high
        horn([](cairo_t* c2) {
          cairo_move_to(c2, -20, 14); cairo_curve_to(c2, -90, -30, -80, -120, -30, -150);
          cairo_curve_to(c2, -50, -110, -40, -50, 24, -4); cairo_close_path(c2);
        });
        break;
      case 10:  // crystal shards
        horn([](cairo_t* c2) {
          cairo_move_to(c2, -22, 14); cairo_line_to(c2, -34, -40); cairo_line_to(c2, -12, -100);
          cairo_line_to(c2, 8, -50); cairo_line_to(c2, 20, 14); cairo_close_path(c2);
        });
        horn([](cairo_t* c2) {
          cairo_move_to(c2, -40, 10); cairo_line_to(c2, -64, -30); cairo_line_to(c2, -50, -50); cairo_line_to(c2, -28, 0);
          cairo_close_path(c2);
        });
        break;
      default:  // gazelle: tall, thin, ringed
        horn([](cairo_t* c2) { tubePath(c2, {0, 10}, {-6, -60}, {-20, -120}, {-30, -160}, 22, 14, 2); });
        // As with the goat horns, these points repeat the tube's centre line. The five rings stop
        // at 0.65 of the curve, which leaves the thin end bare.
        for (int k = 1; k < 6; ++k)
          strokeShape(cr, [k](cairo_t* c2) {
            Point p = bezier({0, 10}, {-6, -60}, {-20, -120}, {-30, -160}, k * 0.13);
            cairo_move_to(c2, p.x - 9, p.y + 1); cairo_line_to(c2, p.x + 9, p.y - 1);
          }, line, 2.5);
    }
    cairo_restore(cr);
  });
}

// ---------------------------------------------------------------- hats --

// The hats added after the second set, each a kind of its own.
enum class NewerHat {
  // The order is part of the numbering: drawHat() and earFit() both cast the hat number minus 24
  // to this type, so Bucket is hat 24 and BigFlower hat 41. Moving an entry changes which hat an
  // option shows, and also its colours, which are computed from the same number. New entries
  // belong at the end.
  Bucket, SailorCap, Cowboy, BowHeadband, Tiara, Chef, Hood, BunnyBand, Mushroom,
  FlapBeanie, BackwardCap, MaidBand, Tricorn, Mortarboard, Santa, StarClips, Wizard, BigFlower,
};

// Draws one of the hats from 24 on, where n is the hat number minus 24. Pieces are painted from
// back to front, so the order within a case decides what hides what. A number without a case of
// its own gets the big flower.
void drawNewerHat(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  // The hood has a fixed colour and the others take theirs from cloth(). Odd n gets a white trim,
  // even n a second cloth: the cowboy hat, n = 2, uses cloth(17) with cloth(22). Several cases
  // below replace these with fixed colours.
  Rgb col = static_cast<NewerHat>(n) == NewerHat::Hood ? hex(0xc9b3ff) : cloth(n * 7 + 3), trim = n % 2 ? kWhite : cloth(n * 7 + 8);
  const double top = kHeadTop;
  // The outline is derived from whatever colour is passed in, so a white or trim piece gets an
  // outline to match itself and not the main cloth.
  auto fill = [&](const Shape& s, Rgb f) { shadedShape(cr, s, f, lineFor(f), kLine, top - 120, top + 120); };
  auto dome = [&](double cy, double r, double a0, double a1) {
    // The returned lambda copies cy, r and the angles because it runs after dome() has returned,
    // when references to its parameters would dangle. Angles are in units of pi, and since y grows
    // downwards, 1.0 to 2.0 is the upper half of the circle.
    return [=](cairo_t* c2) { cairo_arc(c2, kMidX, cy, r, M_PI * a0, M_PI * a1); cairo_close_path(c2); };
  };
  switch (static_cast<NewerHat>(n)) {
    case NewerHat::Bucket:
      fill(dome(top + 70, 140, 1.0, 2.0), col);
      // The brim starts at top + 60, 10 px above the flat base of the dome, so it covers the
      // dome's closing line.
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 140, top + 60); cairo_line_to(c2, kMidX + 140, top + 60);
        cairo_line_to(c2, kMidX + 186, top + 104); cairo_curve_to(c2, kMidX + 60, top + 120, kMidX - 60, top + 120, kMidX - 186, top + 104);
        cairo_close_path(c2);
      }, darker(col, 0.08));
      break;
    case NewerHat::SailorCap:
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 150, top - 10, 300, 70, 30); }, kWhite);
      fill([&](cairo_t* c2) { cairo_rectangle(c2, kMidX - 140, top + 40, 280, 30); }, col);
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX, top + 72, 100, 16); }, hex(0x3b3b4f));
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX, top + 20, 18, 8, 5); }, hex(0xffe27a), hex(0x9a7a2a), 2.5);
      break;
    case NewerHat::Cowboy:
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 250, top + 10); cairo_curve_to(c2, kMidX - 200, top + 90, kMidX + 200, top + 90, kMidX + 250, top + 10);
        cairo_curve_to(c2, kMidX + 160, top + 40, kMidX - 160, top + 40, kMidX - 250, top + 10); cairo_close_path(c2);
      }, col);
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 100, top + 50); cairo_curve_to(c2, kMidX - 110, top - 60, kMidX - 40, top - 80, kMidX, top - 50);
        cairo_curve_to(c2, kMidX + 40, top - 80, kMidX + 110, top - 60, kMidX + 100, top + 50); cairo_close_path(c2);
      }, col);
      fill([&](cairo_t* c2) { cairo_rectangle(c2, kMidX - 102, top + 20, 204, 20); }, trim);
      break;
    case NewerHat::BowHeadband:
      // The band is stroked twice along the same arc: 20 px in the outline colour, then 13 px in
      // the cloth, leaving a 3.5 px edge on each side. Both calls must keep the same arc. The
      // bunny band, halo and headphones are built the same way.
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX, kHeadCY + 6, 150, M_PI * 1.08, M_PI * 1.92); }, lineFor(col), 20);
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX, kHeadCY + 6, 150, M_PI * 1.08, M_PI * 1.92); }, col, 13);
      fill([&](cairo_t* c2) {
        double x = kMidX + 90, y = top + 26;
        // Both loops start and end at the knot's centre and form two closed pieces of a single
        // path. The ellipse drawn afterwards covers the point where they meet.
        cairo_move_to(c2, x, y); cairo_curve_to(c2, x - 40, y - 60, x - 90, y - 20, x - 60, y + 30); cairo_close_path(c2);
        cairo_move_to(c2, x, y); cairo_curve_to(c2, x + 40, y - 60, x + 90, y - 20, x + 60, y + 30); cairo_close_path(c2);
      }, col);
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX + 90, top + 24, 14, 16); }, darker(col, 0.1));
      break;
    case NewerHat::Tiara:
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 100, top + 40);
        cairo_curve_to(c2, kMidX - 60, top - 10, kMidX - 30, top - 30, kMidX, top - 50);
        cairo_curve_to(c2, kMidX + 30, top - 30, kMidX + 60, top - 10, kMidX + 100, top + 40);
        cairo_curve_to(c2, kMidX + 50, top + 20, kMidX - 50, top + 20, kMidX - 100, top + 40);
        cairo_close_path(c2);
      }, hex(0xdfe4f0));
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX, top - 6, 20, 10, 4); }, hex(0xff9fd0), hex(0x9a3a6a), 2.5);
      for (int k : {-1, 1}) flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX + k * 50, top + 12, 8, 8); }, hex(0xbfefff), hex(0x4a8ab0), 2);
      break;
    case NewerHat::Chef:
      fill([&](cairo_t* c2) { cairo_rectangle(c2, kMidX - 120, top + 10, 240, 60); }, kWhite);
      // The side puffs have radius 58 and the middle one 66, with its centre 14 px higher. It
      // therefore reaches top - 110 while the sides reach top - 88.
      for (int k : {-1, 1, 0})  // the puffs, the middle one in front
        fill([&](cairo_t* c2) { cairo_arc(c2, kMidX + k * 74, top - 30 - (k == 0) * 14, 66 - std::abs(k) * 8, 0, 2 * M_PI); }, kWhite);
      break;
    case NewerHat::Hood:
      fill([&](cairo_t* c2) {
        // Cubic peaks sit a quarter of the way from the ends to the controls:
        // the outer edge over the crown, the face opening at the forehead.
        cairo_move_to(c2, kMidX - 180, kHeadCY + 150);
        // Both ends share one height and both controls another, so halfway along the curve lies at
        // a quarter of the end height plus three quarters of the control height. Here that is 0.25
        // * (kHeadCY + 150) + 0.75 * (top - 110). The inner edge follows the same sum with top -
        // 5. Outer and inner edges form one closed band, so the face between them is never
        // painted.
        cairo_curve_to(c2, kMidX - 230, top - 110, kMidX + 230, top - 110, kMidX + 180, kHeadCY + 150);
        cairo_line_to(c2, kMidX + 150, kHeadCY + 150);
        cairo_curve_to(c2, kMidX + 180, top - 5, kMidX - 180, top - 5, kMidX - 150, kHeadCY + 150);
        cairo_close_path(c2);
      }, col);
      break;
    case NewerHat::BunnyBand:
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX, kHeadCY + 6, 150, M_PI * 1.1, M_PI * 1.9); }, lineFor(col), 18);
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX, kHeadCY + 6, 150, M_PI * 1.1, M_PI * 1.9); }, col, 11);
      symmetric(cr, kMidX, [&] {
        fill([&](cairo_t* c2) { tubePath(c2, {kMidX - 60, top + 24}, {kMidX - 70, top - 30}, {kMidX - 80, top - 80}, {kMidX - 76, top - 110}, 30, 40, 14); }, col);
        fillShape(cr, [&](cairo_t* c2) { tubePath(c2, {kMidX - 62, top + 10}, {kMidX - 70, top - 30}, {kMidX - 78, top - 70}, {kMidX - 76, top - 94}, 10, 18, 6); }, hex(0xffc9d6));
      });
      break;
    case NewerHat::Mushroom:
      fill(dome(top + 80, 190, 1.0, 2.0), hex(0xe05a6b));
      // The spots need no clip, since they stay within about 150 px of the dome's centre and its
      // radius is 190. The init-captures give the lambda named copies because structured bindings
      // could not be captured directly before C++20.
      for (auto [dx, dy, r] : {std::tuple{-110.0, 40.0, 20.0}, {-30.0, -40.0, 26.0}, {70.0, -10.0, 22.0}, {130.0, 50.0, 14.0}})
        fillShape(cr, [&, dx = dx, dy = dy, r = r](cairo_t* c2) { ellipsePath(c2, kMidX + dx, top + dy, r, r * 0.8); }, kWhite);
      break;
    case NewerHat::FlapBeanie:
      // One outline for cap and flaps: over the crown from left to right, down the right flap,
      // back across the forehead at top + 130, then round the left flap to the start.
      fill([&](cairo_t* c2) {
        cairo_arc(c2, kMidX, top + 96, 160, M_PI, 2 * M_PI);
        cairo_line_to(c2, kMidX + 160, top + 180); cairo_curve_to(c2, kMidX + 150, top + 210, kMidX + 120, top + 210, kMidX + 116, top + 130);
        cairo_line_to(c2, kMidX - 116, top + 130); cairo_curve_to(c2, kMidX - 120, top + 210, kMidX - 150, top + 210, kMidX - 160, top + 180);
        cairo_close_path(c2);
      }, col);
      symmetric(cr, kMidX, [&] {
        strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, kMidX - 140, top + 204); cairo_line_to(c2, kMidX - 140, top + 260); }, trim, 5);
        fill([&](cairo_t* c2) { ellipsePath(c2, kMidX - 140, top + 268, 14, 14); }, trim);
      });
      for (int k = 0; k < 5; ++k)
        strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, kMidX - 120 + k * 60, top + 20); cairo_line_to(c2, kMidX - 90 + k * 60, top + 50); cairo_line_to(c2, kMidX - 60 + k * 60, top + 20); }, trim, 5);
      break;
    case NewerHat::BackwardCap:
      fill([&](cairo_t* c2) { cairo_arc(c2, kMidX, top + 92, 154, M_PI, 2 * M_PI); cairo_close_path(c2); }, col);
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 170, top + 60, 60, 34, 14); }, darker(col, 0.15));
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 40, top + 50, 80, 26, 10); }, trim);
      break;
    case NewerHat::MaidBand:
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 130, top + 40);
        for (int k = 0; k <= 8; ++k) {
          double x = kMidX - 130 + k * 32.5;
          cairo_curve_to(c2, x + 4, top - 18, x + 28, top - 18, x + 32.5, top + 40 - (k == 8 ? 0 : 0));
        }
        cairo_curve_to(c2, kMidX + 60, top + 60, kMidX - 60, top + 60, kMidX - 130, top + 40);
        cairo_close_path(c2);
      }, kWhite);
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 120, top + 30, 240, 18, 8); }, col);
      break;
    case NewerHat::Tricorn:
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 200, top + 50); cairo_curve_to(c2, kMidX - 140, top - 60, kMidX - 40, top - 70, kMidX, top - 40);
        cairo_curve_to(c2, kMidX + 40, top - 70, kMidX + 140, top - 60, kMidX + 200, top + 50);
        cairo_curve_to(c2, kMidX + 80, top + 80, kMidX - 80, top + 80, kMidX - 200, top + 50); cairo_close_path(c2);
      }, hex(0x3b3b4f));
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, kMidX - 190, top + 46); cairo_curve_to(c2, kMidX - 80, top + 70, kMidX + 80, top + 70, kMidX + 190, top + 46); }, hex(0xffd86a), 6);
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, top + 6, 20, 18); }, kWhite, kInk, 3);
      break;
    case NewerHat::Mortarboard:
      fill([&](cairo_t* c2) { cairo_arc(c2, kMidX, top + 80, 130, M_PI, 2 * M_PI); cairo_close_path(c2); }, hex(0x3b3b4f));
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 190, top - 30); cairo_line_to(c2, kMidX, top - 80); cairo_line_to(c2, kMidX + 190, top - 30);
        cairo_line_to(c2, kMidX, top + 20); cairo_close_path(c2);
      }, hex(0x3b3b4f));
      // The cord starts at the centre of the board, whose corners average out at top - 30, and
      // hangs down at kMidX + 150. The tassel is centred on that same x and begins 4 px above the
      // cord's end, so no gap shows.
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, kMidX, top - 30); cairo_line_to(c2, kMidX + 150, top - 10); cairo_line_to(c2, kMidX + 150, top + 70); }, hex(0xffd86a), 5);
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX + 140, top + 66, 20, 30, 6); }, hex(0xffd86a));
      break;
    case NewerHat::Santa:
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 150, top + 60); cairo_curve_to(c2, kMidX - 120, top - 80, kMidX + 80, top - 110, kMidX + 190, top - 20);
        cairo_curve_to(c2, kMidX + 110, top - 40, kMidX + 130, top + 20, kMidX + 150, top + 60); cairo_close_path(c2);
      }, hex(0xe05a6b));
      // The fur band spans top + 40 to top + 86 and hides the cone's lower edge at top + 60. The
      // pompom covers the tip in the same way, which is why both come after the red shape.
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 164, top + 40, 328, 46, 22); }, kWhite);
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX + 192, top - 16, 26, 26); }, kWhite);
      break;
    case NewerHat::StarClips:
      // Each clip sits 22 px further out and 34 px lower than the one before, with its own cloth:
      // 15, 19 and 23, as n is 15 for this hat.
      for (int k = 0; k < 3; ++k)
        flatShape(cr, [&](cairo_t* c2) { starPath(c2, kMidX + 96 + k * 22, top + 30 + k * 34, 22, 10, 5, k * 0.3); }, cloth(n + k * 4), lineFor(cloth(n + k * 4)), 3);
      break;
    case NewerHat::Wizard:
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX, top + 50, 200, 30); }, col);
      // The point is cut flat, 20 px wide, at top - 112. With the head top 122 px down, that
      // leaves about 10 px to the canvas edge.
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 100, top + 50); cairo_line_to(c2, kMidX - 10, top - 112); cairo_line_to(c2, kMidX + 10, top - 112);
        cairo_line_to(c2, kMidX + 100, top + 50); cairo_close_path(c2);
      }, col);
      for (auto [dx, dy] : {std::pair{-30.0, 0.0}, {20.0, -50.0}, {40.0, 20.0}})
        fillShape(cr, [&, dx = dx, dy = dy](cairo_t* c2) { starPath(c2, kMidX + dx, top + dy, 12, 5, 5); }, hex(0xffe27a));
      break;
    default:  // one big flower over the ear
      // Six petals 60 degrees apart, 26 px from the centre. Neighbouring centres are therefore
      // also 26 px apart, and with radius 22 the petals overlap into a closed ring, whose middle
      // the yellow disc fills.
      for (int p = 0; p < 6; ++p) {
        double a = p * M_PI / 3, x = kMidX + 120, y = top + 40;
        fill([&](cairo_t* c2) { ellipsePath(c2, x + 26 * std::cos(a), y + 26 * std::sin(a), 22, 22); }, col);
      }
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX + 120, top + 40, 16, 16); }, hex(0xffe27a));
  }
}

// A small top hat worn tilted on one side, with a ribbon and a veil: the
// patterned option of the top hat's kind, drawn apart from the tall one.
void drawTiltedTopHat(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 2), trim = hex(0xff6f8f);
  // The shading range is in the hat's own coordinates, because the fills happen after the
  // translate and rotate. It spans the crown's top at -78 and the brim's lower edge at 15.
  auto fill = [&](const Shape& s, Rgb f) { shadedShape(cr, s, f, lineFor(f), kLine, -90, 20); };
  cairo_save(cr);
  // The origin becomes the centre of the brim, right of the midline, and 0.38 radians (about 22
  // degrees) tilts the hat clockwise. Ribbon and veil are drawn under the same transform, so they
  // tilt with it.
  cairo_translate(cr, kMidX + 78, kHeadTop + 26);
  cairo_rotate(cr, 0.38);
  fill([](cairo_t* c2) { ellipsePath(c2, 0, 0, 78, 15); }, col);
  fill([](cairo_t* c2) { roundRectPath(c2, -42, -78, 84, 78, 8); }, col);
  fill([](cairo_t* c2) { cairo_rectangle(c2, -42, -22, 84, 14); }, trim);
  flatShape(cr, [](cairo_t* c2) {
    cairo_move_to(c2, -42, -15); cairo_line_to(c2, -72, -34); cairo_line_to(c2, -70, 2); cairo_close_path(c2);
  }, trim, lineFor(trim), 3);
  // The net is two sets of 13 slanted lines, 16 px apart, leaning opposite ways. They are longer
  // than the veil, and the ellipse cuts them to its shape.
  clipped(cr, [](cairo_t* c2) { ellipsePath(c2, -40, 40, 70, 50); }, [&] {  // the net veil
    for (int k = -6; k <= 6; ++k)
      strokeShape(cr, [k](cairo_t* c2) {
        cairo_move_to(c2, -120 + k * 16, -10); cairo_line_to(c2, -40 + k * 16, 100);
        cairo_move_to(c2, 40 + k * 16, -10); cairo_line_to(c2, -40 + k * 16, 100);
      }, hex(0x3b3040), 1.5);
  });
  cairo_restore(cr);
}

// Draws the hat with drawn number i. Numbers from 24 on go to drawNewerHat(), and 17 is the small
// tilted top hat. The rest are twelve kinds, plain below 12 and patterned with a charm from 12 to
// 23. drawEarRoom() runs this same function to find out where a hat covers, so changes to a hat's
// outline also change which parts of the ears are hidden.
void drawHat(int i, Canvas& c) {
  if (i >= 24) {
    drawNewerHat(i - 24, c);
    return;
  }
  // This has to come before the general case: 17 % 12 is 5, which would otherwise draw the tall
  // top hat with a pattern.
  if (i == 17) {
    drawTiltedTopHat(i, c);
    return;
  }
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 2), line = lineFor(col), trim = i % 2 ? kWhite : cloth(i * 5 + 7);
  double top = kHeadTop;
  auto fill = [&](const Shape& s, Rgb f) { shadedShape(cr, s, f, lineFor(f), kLine, top - 120, top + 120); };
  // Twelve kinds; the second twelve are patterned and carry a side charm.
  auto hat = [&] {
  // The drawing is kept in a lambda so that the plain hats can call it directly while the
  // patterned ones hand it to patterned().
  switch (i % 12) {
    case 0:  // beanie with pompom
      // The dome's arc stops short of a half circle, so its closing line runs at about top + 71.
      // The cuff, from top + 40 to top + 80, is drawn next and covers it.
      fill([&](cairo_t* c2) { cairo_arc(c2, kMidX, top + 96, 158, M_PI * 1.05, M_PI * 1.95); cairo_close_path(c2); }, col);
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 160, top + 40, 320, 40, 18); }, trim);
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX, top - 70, 30, 28); }, trim);
      break;
    case 1:  // cap with a visor
      fill([&](cairo_t* c2) { cairo_arc(c2, kMidX, top + 90, 152, M_PI, 2 * M_PI); cairo_close_path(c2); }, col);
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX + 40, top + 92, 150, 24); }, darker(col, 0.15));
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX, top - 60, 12, 10); }, trim);
      break;
    case 2:  // witch hat
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX, top + 40, 210, 34); }, col);
      fill([&](cairo_t* c2) {
        // The tip bends over so it stays inside the canvas (top is 122 px down).
        cairo_move_to(c2, kMidX - 110, top + 40); cairo_curve_to(c2, kMidX - 60, top - 40, kMidX + 10, top - 96, kMidX + 96, top - 104);
        cairo_curve_to(c2, kMidX + 50, top - 64, kMidX + 80, top, kMidX + 110, top + 40); cairo_close_path(c2);
      }, col);
      fill([&](cairo_t* c2) { cairo_rectangle(c2, kMidX - 104, top + 10, 208, 24); }, trim);
      break;
    case 3:  // crown
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 80, top + 30);
        for (int k = 0; k < 5; ++k) {
          cairo_line_to(c2, kMidX - 80 + k * 40, top - 50);
          cairo_line_to(c2, kMidX - 60 + k * 40, top - 5);
        }
        cairo_line_to(c2, kMidX + 80, top - 50); cairo_line_to(c2, kMidX + 80, top + 30); cairo_close_path(c2);
      }, hex(0xffd86a));
      for (int k = 0; k < 3; ++k)
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX - 40 + k * 40, top + 8, 9, 9); }, cloth(k * 4), line, 2);
      break;
    case 4:  // beret
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX - 30, top + 10, 150, 60); }, col);
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 40, top - 64, 10, 20, 4); }, col);
      break;
    case 5:  // top hat
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX, top + 30, 150, 26); }, col);
      fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 80, top - 104, 160, 134, 10); }, col);
      fill([&](cairo_t* c2) { cairo_rectangle(c2, kMidX - 80, top - 10, 160, 24); }, trim);
      break;
    case 6:  // big bow
      // The mirror axis is the bow's own centre at kMidX + 70, not the middle of the head. The
      // knot is drawn once afterwards, over the place where the two loops meet.
      symmetric(cr, kMidX + 70, [&] {
        fill([&](cairo_t* c2) {
          cairo_move_to(c2, kMidX + 70, top + 10); cairo_curve_to(c2, kMidX + 20, top - 60, kMidX - 30, top - 20, kMidX, top + 40);
          cairo_curve_to(c2, kMidX + 20, top + 60, kMidX + 50, top + 30, kMidX + 70, top + 10); cairo_close_path(c2);
        }, col);
      });
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX + 70, top + 12, 16, 18); }, darker(col, 0.1));
      break;
    case 7:  // flower crown
      for (int k = 0; k < 7; ++k) {
        // Seven flowers spread from 1.1 to 1.9 pi, 24 degrees apart, along an ellipse above the
        // head. The fourth, k = 3, is at 1.5 pi, straight up, at y = kHeadCY - 130. Dividing by 6
        // puts the last one exactly at the end, so a different flower count needs that divisor
        // changed too.
        double a = M_PI * (1.1 + k * 0.8 / 6);
        double x = kMidX + 150 * std::cos(a), y = kHeadCY + 10 + 140 * std::sin(a);
        for (int p = 0; p < 5; ++p) {
          double b = p * 2 * M_PI / 5;
          flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + 11 * std::cos(b), y + 11 * std::sin(b), 9, 9); },
                    cloth(k * 3 + i), lineFor(cloth(k * 3 + i)), 2);
        }
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, 6, 6); }, hex(0xffe27a));
      }
      break;
    case 8:  // sun hat with a wide brim
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX, top + 60, 230, 46); }, hex(0xf4dca0));
      fill([&](cairo_t* c2) { cairo_arc(c2, kMidX, top + 60, 120, M_PI, 2 * M_PI); cairo_close_path(c2); }, hex(0xf4dca0));
      fill([&](cairo_t* c2) { cairo_rectangle(c2, kMidX - 118, top + 26, 236, 22); }, col);
      break;
    case 9:  // party cone
      fill([&](cairo_t* c2) {
        cairo_move_to(c2, kMidX - 60, top + 30); cairo_line_to(c2, kMidX + 10, top - 96); cairo_line_to(c2, kMidX + 70, top + 30);
        cairo_close_path(c2);
      }, col);
      fill([&](cairo_t* c2) { ellipsePath(c2, kMidX + 10, top - 100, 15, 15); }, trim);
      break;
    case 10:  // halo
      strokeShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, top - 50, 90, 22); }, hex(0xc8952a), 16);
      strokeShape(cr, [&](cairo_t* c2) { ellipsePath(c2, kMidX, top - 50, 90, 22); }, hex(0xffe27a), 9);
      break;
    default:  // headphones
      // The band ends about 158 px from the midline and 25 px above kHeadCY. That is inside the
      // cups, which are drawn later and hide both ends.
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX, kHeadCY, 160, M_PI * 1.05, M_PI * 1.95); }, lineFor(col), 22);
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, kMidX, kHeadCY, 160, M_PI * 1.05, M_PI * 1.95); }, col, 14);
      // The cups sit at the temples, clear of the side ears below them.
      symmetric(cr, kMidX, [&] { fill([&](cairo_t* c2) { roundRectPath(c2, kMidX - 176, kHeadCY - 64, 40, 80, 18); }, trim); });
  }
  };
  // The first twelve stop here, without pattern or charm.
  if (i < 12) {
    hat();
    return;
  }
  // Options 12 to 23 ask for patterns 1 to 12, with 6 left out because hat 17 never gets this far.
  // The charm is drawn after this call, so the pattern does not run over it.
  patterned(cr, patternAt(i - 11), col, 0.6, hat);
  // A charm pinned on the side: a flower, a star or a heart.
  double cx = kMidX + 118, cy = top + 30;
  // Twelve is a multiple of three, so the charm depends only on the kind: the patterned beanie
  // (12) has a flower, the cap (13) a star and the witch hat (14) a heart.
  switch (i % 3) {
    case 0:
      for (int p = 0; p < 5; ++p) {
        double a = p * 2 * M_PI / 5;
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx + 16 * std::cos(a), cy + 16 * std::sin(a), 13, 13); }, hex(0xffb3d1), hex(0xc0507a), 2.5);
      }
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx, cy, 8, 8); }, hex(0xffe27a));
      break;
    case 1: flatShape(cr, [&](cairo_t* c2) { starPath(c2, cx, cy, 28, 12, 5); }, hex(0xffe27a), hex(0x9a7a2a), 3); break;
    default: flatShape(cr, [&](cairo_t* c2) { heartPath(c2, cx, cy, 24); }, hex(0xff6f8f), kInk, 3);
  }
}

// How a hat and the ears worn under it go together.
enum class EarFit {
  Cover,  // the hat holds the ears: they are hidden inside its room
  Over,   // the hat sits over the ears' base, which shows beside it
  Under,  // the ears stand in front of the hat (a band or halo behind them)
};

// Tells how the ears go with a hat, using the same numbering as drawHat(). A hat that is not
// listed counts as covering, so a new band or clip must be added here, or the ears will be hidden
// across the whole width of it.
EarFit earFit(int hat) {
  if (hat >= 24) {
    switch (static_cast<NewerHat>(hat - 24)) {
      case NewerHat::BowHeadband: case NewerHat::BunnyBand: case NewerHat::MaidBand: return EarFit::Under;
      case NewerHat::Tiara: case NewerHat::StarClips: case NewerHat::BigFlower: return EarFit::Over;
      default: return EarFit::Cover;
    }
  }
  // Checked before the remainder for the same reason as in drawHat(): 17 % 12 is 5, the tall top
  // hat, which covers. Otherwise a patterned hat shares the answer of its plain twin, so 15
  // behaves like crown 3.
  if (hat == 17) return EarFit::Over;  // the small tilted top hat
  switch (hat % 12) {
    case 3: case 6: case 7: case 9: return EarFit::Over;  // crown, bow, flower crown, party cone
    case 10: case 11: return EarFit::Under;               // halo, headphones
    default: return EarFit::Cover;
  }
}

// How far under a covering hat's edge and past its sides its room reaches.
constexpr int kRoomBelowEdge = 24, kRoomBesideEdge = 24;

// A hat's ear room: where the ears worn under it are hidden. A covering hat
// hides everything above its lower edge in its columns, on both sides (so a
// tilted beret or a visor still holds both ears); a hat over the ears hides
// them only where it is drawn itself.
void drawEarRoom(int hat, Canvas& c) {
  // The hat goes onto a scratch canvas of the same size, so its pixels line up one to one with the
  // mask and no hat colour ends up in the result.
  Canvas drawn(c.width(), c.height());
  drawHat(hat, drawn);
  // Cairo requires a flush before a surface's pixels are touched directly, as drawing may still be
  // pending. The matching mark_dirty call follows the writes at the end.
  cairo_surface_flush(drawn.surface());
  cairo_surface_flush(c.surface());
  const int w = c.width(), h = c.height();
  const unsigned char* src = cairo_image_surface_get_data(drawn.surface());
  unsigned char* dst = cairo_image_surface_get_data(c.surface());
  // A row can be longer than width * 4 bytes, so each surface is stepped through with its own
  // stride.
  const int ss = cairo_image_surface_get_stride(drawn.surface()), ds = cairo_image_surface_get_stride(c.surface());
  auto alpha = [&](int x, int y) { return src[y * ss + x * 4 + 3]; };  // ARGB32, little-endian
  // Anything that is not Cover is treated as Over here. Hats with the ears in front never reach
  // this function through drawHeadwear(), which skips them.
  const bool cover = earFit(hat) == EarFit::Cover;
  // The first pass stores its result here, one byte per pixel, so that the second can look at
  // neighbouring pixels without reading values it has already widened.
  std::vector<unsigned char> room(static_cast<std::size_t>(w) * h);
  auto at = [&](int x, int y) -> unsigned char& { return room[static_cast<std::size_t>(y) * w + x]; };
  for (int x = 0; x < w; ++x) {
    unsigned char most = 0;  // the most opaque hat pixel at or below, in this column or its mirror
    // Going from the bottom up lets a covering hat carry its strongest opacity upwards. If a
    // column has alpha 128 at y 160 and 255 at y 150, rows below 160 stay 0, rows 151 to 160 get
    // 128, and everything from 150 up to the canvas top gets 255, including the empty space above
    // the hat. For other hats each pixel just keeps its own alpha.
    for (int y = h - 1; y >= 0; --y) {
      unsigned char a = alpha(x, y);
      // Taking the mirrored column as well makes the room symmetric about the canvas centre, even
      // for a lopsided hat.
      if (cover) a = std::max(a, alpha(w - 1 - x, y));
      most = cover ? std::max(most, a) : a;
      at(x, y) = most;
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char k = at(x, y);
      // A covering hat also holds the ears' base just under its edge and
      // ears that lean out a little past its sides.
      if (cover) {
        // Looking 24 rows up extends the room 24 px below the hat's edge: with the edge at y 170,
        // row 194 still reads row 170 but row 195 reads 171. One row is enough because values in a
        // covering column never get smaller going up, so the row 24 above already holds the
        // largest of that span. Near the top, row 0 stands in.
        const int ry = std::max(0, y - kRoomBelowEdge);
        for (int dx = -kRoomBesideEdge; dx <= kRoomBesideEdge; ++dx)
          if (x + dx >= 0 && x + dx < w) k = std::max(k, at(x + dx, ry));
      }
      // Multiplying copies k into all four bytes: 0x80 becomes 0x80808080, white at about half
      // opacity in premultiplied form. With four equal bytes the byte order does not matter. The
      // pixel is replaced, not blended, so anything already on the canvas is lost.
      reinterpret_cast<std::uint32_t*>(dst + y * ds)[x] = std::uint32_t(k) * 0x01010101u;  // premultiplied white
    }
  }
  // Cairo has to be told that the pixels were changed behind its back, or it may go on using
  // cached contents.
  cairo_surface_mark_dirty(c.surface());
}

// ------------------------------------------------------------- glasses --

void drawGlasses(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  // Every third option has the dark frame and the rest take a cloth colour.
  Rgb frame = i % 3 == 0 ? hex(0x3b3040) : cloth(i * 7 + 1);
  // Eight lens shapes, each small, fitted or big; from 24 on nine more shapes,
  // each fitted with clear lenses or big with dark ones.
  int kind = i < 24 ? i % 8 : 8 + (i - 24) % 9, size = i < 24 ? i / 8 : 1 + (i - 24) / 9;
  // Size 2 means dark, nearly opaque lenses, and the other sizes pale, see-through ones. Options
  // 16 to 23 are size 2. From 24 on the size starts at 1, so 24 to 32 are fitted and clear, and 33
  // gives the same shape as 24, big and dark.
  Rgb lens = size == 2 ? hex(0x2e2a40) : hex(0xdff2ff);
  double lensAlpha = size == 2 ? 0.8 : 0.35;
  double ex = kEyeX + 4, ey = kEyeY + 4;
  // Builds the lens outline only, and is used for one fill and two strokes. Cairo fixes path
  // points as they are added and a restore does not discard the path, so undoing the scale before
  // stroking keeps the frame equally thick at 0.72, 1.0 and 1.18.
  auto lensShape = [&](cairo_t* c2) {
    cairo_save(c2);
    cairo_translate(c2, ex, ey);
    double k = size == 0 ? 0.72 : size == 1 ? 1.0 : 1.18;
    cairo_scale(c2, k, k);
    cairo_translate(c2, -ex, -ey);
    switch (kind) {
      case 0: ellipsePath(c2, ex, ey, 50, 50); break;
      case 1: roundRectPath(c2, ex - 52, ey - 38, 104, 76, 14); break;
      case 2: heartPath(c2, ex, ey, 46); break;
      case 3: starPath(c2, ex, ey, 58, 30, 5); break;
      case 4:  // cat-eye
        cairo_move_to(c2, ex - 56, ey - 30); cairo_curve_to(c2, ex - 10, ey - 40, ex + 40, ey - 36, ex + 50, ey - 20);
        cairo_curve_to(c2, ex + 50, ey + 40, ex - 40, ey + 44, ex - 56, ey - 30); cairo_close_path(c2);
        break;
      case 5: ellipsePath(c2, ex, ey + 6, 54, 34); break;
      case 6:  // hexagon
        // There is no move_to: on an empty path cairo's first line_to only sets the starting
        // point. The octagon below relies on this too, so nothing may be added to the path before
        // these loops.
        for (int k = 0; k < 6; ++k) cairo_line_to(c2, ex + 50 * std::cos(k * M_PI / 3), ey + 44 * std::sin(k * M_PI / 3));
        cairo_close_path(c2);
        break;
      case 7:  // flower
        for (int k = 0; k < 6; ++k) {
          double a = k * M_PI / 3;
          // Without a new sub-path, cairo_arc would join each petal to the end of the previous one
          // with a straight line. The cloud's circles need the same step.
          cairo_new_sub_path(c2);
          cairo_arc(c2, ex + 30 * std::cos(a), ey + 30 * std::sin(a), 22, 0, 2 * M_PI);
        }
        break;
      case 8: roundRectPath(c2, ex - 60, ey - 22, 120, 44, 4); break;  // wide and narrow
      case 9:  // aviator drop
        cairo_move_to(c2, ex - 50, ey - 30); cairo_line_to(c2, ex + 50, ey - 30);
        cairo_curve_to(c2, ex + 56, ey + 20, ex + 20, ey + 46, ex - 6, ey + 44);
        cairo_curve_to(c2, ex - 40, ey + 40, ex - 56, ey + 10, ex - 50, ey - 30); cairo_close_path(c2);
        break;
      case 10:  // half-moon readers, sitting low
        cairo_move_to(c2, ex - 50, ey + 6); cairo_line_to(c2, ex + 50, ey + 6);
        cairo_curve_to(c2, ex + 50, ey + 50, ex - 50, ey + 50, ex - 50, ey + 6); cairo_close_path(c2);
        break;
      case 11:  // triangle, point down
        cairo_move_to(c2, ex - 56, ey - 30); cairo_line_to(c2, ex + 56, ey - 30); cairo_line_to(c2, ex, ey + 46); cairo_close_path(c2);
        break;
      case 12:  // octagon
        // The extra pi / 8 turns the octagon by half a step, so it rests on a flat side and not on
        // a corner.
        for (int k = 0; k < 8; ++k) cairo_line_to(c2, ex + 50 * std::cos(k * M_PI / 4 + M_PI / 8), ey + 46 * std::sin(k * M_PI / 4 + M_PI / 8));
        cairo_close_path(c2);
        break;
      case 13:  // goggles: big round lenses joined to a band
        ellipsePath(c2, ex, ey, 56, 48);
        break;
      case 14:  // shield: one sweep across both eyes
        // The inner edge runs along kMidX, so at scale 1 the mirrored half meets this one there
        // and the two read as one piece.
        cairo_move_to(c2, ex - 60, ey - 30); cairo_line_to(c2, kMidX, ey - 34); cairo_line_to(c2, kMidX, ey + 6);
        cairo_curve_to(c2, kMidX - 20, ey + 40, ex - 40, ey + 40, ex - 60, ey - 30); cairo_close_path(c2);
        break;
      case 15:  // cloud
        for (auto [dx, dy, r] : {std::tuple{-30.0, 6.0, 26.0}, {0.0, -12.0, 30.0}, {32.0, 6.0, 24.0}, {0.0, 18.0, 26.0}}) {
          cairo_new_sub_path(c2);
          cairo_arc(c2, ex + dx, ey + dy, r, 0, 2 * M_PI);
        }
        break;
      default:  // thin slit shades
        roundRectPath(c2, ex - 58, ey - 10, 116, 20, 10);
    }
    cairo_restore(c2);
  };
  // Order matters: lens first, then the 9 px outline, then the 5 px frame on top, which leaves 2
  // px of outline on each side, and the highlight last. The highlight keeps its size and place
  // whatever the lens size.
  symmetric(cr, kMidX, [&] {
    fillShape(cr, lensShape, lens, lensAlpha);
    strokeShape(cr, lensShape, lineFor(frame), 9);
    strokeShape(cr, lensShape, frame, 5);
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, ex - 20, ey - 16, 10, 6); }, kWhite, 0.7);
  });
  // The bridge crosses the midline, so it is drawn once, outside the mirrored part. Its right end,
  // 2 * kMidX - ex - 46, is the mirror image of the left end, ex + 46. It is not scaled with the
  // lenses.
  strokeShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, ex + 46, ey - 6); cairo_curve_to(c2, kMidX - 10, ey - 18, kMidX + 10, ey - 18, 2 * kMidX - ex - 46, ey - 6);
  }, frame, 5);
  // Applies to options 29 and 38. The strap runs from the lens's outer side to 4 px beyond kHeadRX
  // from the midline.
  if (kind == 13)  // the goggles' strap round the head
    symmetric(cr, kMidX, [&] {
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, ex - 56, ey - 4); cairo_line_to(c2, kMidX - kHeadRX - 4, ey - 16); }, lineFor(frame), 16);
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, ex - 56, ey - 4); cairo_line_to(c2, kMidX - kHeadRX - 4, ey - 16); }, frame, 10);
    });
}

}  // namespace

// Registers the sprites for ears, horns, hats and glasses, plus the ear rooms. Each part has a
// base set, whose option is turned into a drawn number by afterSecondSet(), and a set of six that
// uses drawn numbers 18 to 23. The draw functions know only drawn numbers, so the same index in
// the two sets gives different pictures.
void drawHeadwear(SpriteWriter& out) {
  out.addSet("Sprites/orejas", "orejas", kBaseOptions, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawEars(afterSecondSet(i), c); });
  // Drawn numbers 18 to 23 are ear kinds 0 to 5 at scale 1.2 with white tufts.
  out.addSet("Sprites/orejas", "orejasCompra", 6, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawEars(18 + i, c); });
  out.addSet("Sprites/cuernos", "cuernos", kBaseOptions, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawHorns(afterSecondSet(i), c); });
  // For horns, 18 to 23 are the first six kinds at their largest scale, 1.08.
  out.addSet("Sprites/cuernos", "cuernosCompra", 6, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawHorns(18 + i, c); });
  out.addSet("Sprites/gorro", "gorro", kBaseOptions, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawHat(afterSecondSet(i), c); });
  // These six are the patterned bow, flower crown, sun hat, party cone, halo and headphones, in
  // that order.
  out.addSet("Sprites/gorro", "gorroCompra", 6, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawHat(18 + i, c); });
  // Ear rooms of the hats the ears go under, named like the hats.
  for (int option = 0; option < kBaseOptions + kSecondSetOptions; ++option) {
    // One loop covers both hat sets: options below kBaseOptions are the base hats and the rest
    // belong to the second set, where numbering restarts at 0 to match the sprite names.
    const bool compra = option >= kBaseOptions;
    const int index = compra ? option - kBaseOptions : option;
    // This must give the same drawn number as the two hat sets above, or a mask would belong to
    // another hat. For the second set that means kFirstBaseOptions has to equal the 18 used there.
    const int drawn = compra ? kFirstBaseOptions + index : afterSecondSet(index);
    // Hats with the ears in front get no file at all, so halo and headphones leave gaps in the
    // numbering: gorroCompra_4 and gorroCompra_5 are not written here.
    if (earFit(drawn) == EarFit::Under) continue;
    out.add(std::string(catalogue::kPartMasksFolder), (compra ? "gorroCompra_" : "gorro_") + std::to_string(index),
            kFigureW, kFigureH, [drawn](Canvas& room) { drawEarRoom(drawn, room); });
  }
  out.addSet("Sprites/lentes", "lentes", kBaseOptions, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawGlasses(afterSecondSet(i), c); });
  // For glasses, 18 to 23 are lens kinds 2 to 7, heart to flower, big and with dark lenses.
  out.addSet("Sprites/lentes", "lentesCompra", 6, kFigureW, kFigureH,
             [](int i, Canvas& c) { drawGlasses(18 + i, c); });
}

}  // namespace quilmera::art
