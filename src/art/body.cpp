// The body ("cuerpo": skin tones over one chibi build, with a plain base
// outfit), gloves and hand wear ("manos"), held items ("sostener") and wings
// ("alas"). All carry their own colours.
#include "catalogue/part_masks.h"
#include "figure.h"
#include "parts.h"
#include "patterns.h"

#include <array>
#include <cmath>
#include <string>

namespace quilmera::art {
namespace {

using namespace figure;

// Draws the figure's body, hand wear, held items and wings as cairo shapes, and hands the drawing
// functions to a SpriteWriter. drawBody is the entry point: it registers four indexed sets and one
// white fist mask. In the indexed sets the number picks the shape, colour and size by division and
// remainder, so a changed divisor shifts what existing numbers draw. Paired parts are described
// once, on the kHandX side, and symmetric repeats them across kMidX, while held items are placed
// once at the mirrored hand. Shapes are painted back to front, so the order of calls decides which
// joins and edges stay hidden.
const Rgb kSkins[] = {kDefaultSkin, hex(0xf9d2b8), hex(0xefbf98), hex(0xd69d74),
                      hex(0xa86e4a), hex(0x7a4a30)};
// Must equal the number of entries in kSkins: drawCuerpo takes its index modulo this value, so a
// larger one would read past the end of the array. It is also the size of the set in drawBody.
constexpr int kSkinCount = 6;

// One leg as a closed outline. It starts 16 above the hip line, while the torso reaches down to
// kHipY, so the torso drawn later covers the top of the leg and no gap shows at the join.
void legPath(cairo_t* cr) {
  cairo_move_to(cr, kLegOuter, kHipY - 16);
  cairo_line_to(cr, kLegInner + 2, kHipY - 16);
  cairo_curve_to(cr, kLegInner + 1, kKneeY, kLegInner - 2, kAnkleY - 20, kLegInner - 4, kAnkleY);
  cairo_line_to(cr, kLegOuter + 8, kAnkleY);
  cairo_curve_to(cr, kLegOuter + 4, kKneeY, kLegOuter - 2, kHipY + 20, kLegOuter, kHipY - 16);
  cairo_close_path(cr);
}

// The radii are 24 across and 13 down; drawCuerpo shades from kFootY - 13 to kFootY + 13 to match,
// so change both together.
void footPath(cairo_t* cr) { ellipsePath(cr, kFootX, kFootY, 24, 13); }

// The whole torso is one path, drawn without symmetric, so its right half is written by hand as 2
// * kMidX - x. Offsets change sign there: kWaistX - 4 on the left becomes 2 * kMidX - kWaistX + 4
// on the right. A change to one side needs the same change on the other or the body turns
// lopsided.
void torsoPath(cairo_t* cr) {
  cairo_move_to(cr, kMidX - kNeckHalf - 4, kShoulderY - 12);
  cairo_curve_to(cr, kShoulderX + 16, kShoulderY - 10, kShoulderX, kShoulderY - 4, kShoulderX,
                 kShoulderY + 14);
  cairo_curve_to(cr, kShoulderX + 2, kWaistY - 40, kWaistX, kWaistY - 10, kWaistX, kWaistY);
  cairo_curve_to(cr, kWaistX - 4, kHipY - 30, kHipX, kHipY - 10, kHipX, kHipY);
  cairo_line_to(cr, 2 * kMidX - kHipX, kHipY);
  cairo_curve_to(cr, 2 * kMidX - kHipX, kHipY - 10, 2 * kMidX - kWaistX + 4, kHipY - 30,
                 2 * kMidX - kWaistX, kWaistY);
  cairo_curve_to(cr, 2 * kMidX - kWaistX, kWaistY - 10, 2 * kMidX - kShoulderX - 2, kWaistY - 40,
                 2 * kMidX - kShoulderX, kShoulderY + 14);
  cairo_curve_to(cr, 2 * kMidX - kShoulderX, kShoulderY - 4, 2 * kMidX - kShoulderX - 16,
                 kShoulderY - 10, kMidX + kNeckHalf + 4, kShoulderY - 12);
  cairo_close_path(cr);
}

// Runs down the outer side of the arm to the wrist, across it, and back up the inner side. The
// wrist edge lies 8 to 10 above the centre of the hand, where the hand is painted next.
void armPath(cairo_t* cr) {
  cairo_move_to(cr, kShoulderX + 10, kShoulderY - 6);
  cairo_curve_to(cr, kShoulderX - 16, kShoulderY - 4, kShoulderX - 20, kShoulderY + 40, kHandX - 14,
                 kHandY - 10);
  cairo_line_to(cr, kHandX + 12, kHandY - 8);
  cairo_curve_to(cr, kShoulderX + 6, kShoulderY + 60, kShoulderX + 14, kShoulderY + 30,
                 kShoulderX + 18, kShoulderY + 10);
  cairo_close_path(cr);
}

// Shared by drawCuerpo and drawGrip, so the mask follows the drawn fist when the hand is moved or
// resized here.
void handPath(cairo_t* cr) { ellipsePath(cr, kHandX, kHandY, kHandR, kHandR + 1); }

// Reaches from kNeckTop down to the shoulder line. drawCuerpo paints it after the torso and before
// the face, so the face goes over its upper end.
void neckPath(cairo_t* cr) {
  roundRectPath(cr, kMidX - kNeckHalf, kNeckTop, 2 * kNeckHalf, kShoulderY - kNeckTop, 8);
}

// Paints from back to front: legs and feet, torso, outfit, arms and hands, neck, then face. The
// index wraps over the skins, so 7 would give the same skin as 1.
void drawCuerpo(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb skin = kSkins[i % kSkinCount];
  // Half a darkened skin and half ink, so the outline keeps a tint of the skin it surrounds.
  Rgb line = mix(darker(skin, 0.5), kInk, 0.5);
  // Even indices get the warm outfit and odd ones the cool one, so skin 3 wears 0xeef4ff.
  Rgb base = i % 2 == 0 ? hex(0xfff5ec) : hex(0xeef4ff);  // plain base outfit
  Rgb baseLine = lineFor(darker(base, 0.2));

  symmetric(cr, kMidX, [&] {
    shadedShape(cr, legPath, skin, line, kLine, kHipY, kAnkleY);
    shadedShape(cr, footPath, skin, line, kLine, kFootY - 13, kFootY + 13);
  });
  shadedShape(cr, torsoPath, skin, line, kLine, kShoulderY, kHipY);
  // Base outfit: a soft vest and shorts so the figure is dressed by default.
  clipped(cr, torsoPath, [&] {
    // The rectangle is far larger than the vest; the torso clip gives it its sides, and only its
    // top edge, 8 below the shoulder line, is a real edge of the garment.
    fillShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, 0, kShoulderY + 8, 512, 200); }, base);
    // Uses the same colour and the same top edge as the shorts drawn below, so no strip of vest
    // shows between the clipped hip area and the shorts' own outline.
    fillShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, 0, kHipY - 34, 512, 60); },
              darker(base, 0.08));
  });
  // The shorts reach 22 below the hip line, onto the legs, so they are drawn outside the torso
  // clip. The three points around kMidX cut a notch between the legs, 16 deep, from kHipY + 22 up
  // to kHipY + 6.
  auto shorts = [](cairo_t* c2) {
    cairo_move_to(c2, kHipX, kHipY - 34);
    cairo_line_to(c2, 2 * kMidX - kHipX, kHipY - 34);
    cairo_line_to(c2, 2 * kMidX - kHipX + 2, kHipY + 22);
    cairo_line_to(c2, kMidX + 4, kHipY + 22);
    cairo_line_to(c2, kMidX, kHipY + 6);
    cairo_line_to(c2, kMidX - 4, kHipY + 22);
    cairo_line_to(c2, kHipX - 2, kHipY + 22);
    cairo_close_path(c2);
  };
  shadedShape(cr, shorts, darker(base, 0.08), baseLine, kThinLine, kHipY - 34, kHipY + 22);
  // The torso outline is stroked a second time because a stroke straddles its path, and the
  // clipped outfit fills have painted over the inner half of the first one.
  strokeShape(cr, torsoPath, line, kLine);
  // The neckline starts at the vest's top edge, 8 below the shoulder line, and sags towards its
  // control points at 22. A cubic curve goes three quarters of the way at its middle, so the
  // lowest point is 8 + 0.75 * 14 = 18.5 below.
  strokeShape(cr, [](cairo_t* c2) {
    cairo_move_to(c2, kShoulderX + 14, kShoulderY + 8);
    cairo_curve_to(c2, kMidX - 30, kShoulderY + 22, kMidX + 30, kShoulderY + 22,
                   2 * kMidX - kShoulderX - 14, kShoulderY + 8);
  }, baseLine, kThinLine);
  // The arms wait until the outfit is finished so that they lie over the vest, and each hand
  // follows its arm to cover the wrist edge.
  symmetric(cr, kMidX, [&] {
    shadedShape(cr, armPath, skin, line, kLine, kShoulderY, kHandY);
    shadedShape(cr, handPath, skin, line, kLine, kHandY - kHandR, kHandY + kHandR);
  });
  // Slightly darker than the face, so the neck reads as being in the shade of the chin.
  shadedShape(cr, neckPath, darker(skin, 0.08), line, kLine, kNeckTop, kShoulderY);
  shadedShape(cr, facePath, skin, line, kLine, kHeadTop, kChinY);
  // A tiny nose and a soft glow on the forehead.
  strokeShape(cr, [](cairo_t* c2) {
    cairo_move_to(c2, kMidX - 3, 348);
    cairo_curve_to(c2, kMidX, 351, kMidX + 2, 351, kMidX + 4, 349);
  }, line, 3);
  // The clip matters because the glow circle is placed off centre and could otherwise spill past
  // the edge of the face.
  clipped(cr, facePath, [&] {
    // The white fades from 0.35 opacity at radius 10 to nothing at radius 120. Cairo extends the
    // last stop outwards, so the rest of the painted face gets zero opacity and stays unchanged.
    cairo_pattern_t* g = cairo_pattern_create_radial(kMidX - 40, 190, 10, kMidX - 40, 190, 120);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // cairo_set_source holds its own reference to the pattern, so ours is given back here; without
    // this call every body drawn would leak one.
    cairo_pattern_destroy(g);
  });
}

// The hand wear added after the first twelve: twelve more kinds, each plain
// or with a fluffy cuff at the wrist.
void drawNewerHands(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  // n already has 12 taken off by drawManos. Index 29 arrives as n = 17, which gives kind 5, the
  // wound ribbon, with the cuff on.
  const int kind = n % 12;
  const bool cuff = n >= 12;
  const Rgb col = cloth(n * 7 + 4), line = lineFor(col);
  // One shading range serves all the kinds here, from 40 above the hand centre to 24 below,
  // whatever the height of the shape. Outlines are derived from the fill passed in, not from col.
  auto shaded = [&](const Shape& s, Rgb f) { shadedShape(cr, s, f, lineFor(f), kLine, kHandY - 40, kHandY + 24); };
  symmetric(cr, kMidX, [&] {
    const double x = kHandX, y = kHandY;
    switch (kind) {
      case 0:  // boxing glove
        shaded([&](cairo_t* c2) { ellipsePath(c2, x, y + 2, 28, 26); }, hex(0xe05a6b));
        shaded([&](cairo_t* c2) { roundRectPath(c2, x - 18, y - 40, 36, 20, 6); }, kWhite);
        break;
      case 1:  // claws
        shaded([&](cairo_t* c2) { ellipsePath(c2, x, y, 21, 21); }, col);
        // The roots are 9 apart but the tips 11, so the outer claws lean outwards: for k = 1 the
        // root spans x + 5 to x + 13, with its middle at x + 9, and the tip is at x + 11. The
        // roots start at y + 16, inside the glove of radius 21.
        for (int k = -1; k <= 1; ++k)
          flatShape(cr, [&, k](cairo_t* c2) { cairo_move_to(c2, x + k * 9 - 4, y + 16); cairo_line_to(c2, x + k * 11, y + 34); cairo_line_to(c2, x + k * 9 + 4, y + 16); cairo_close_path(c2); }, kWhite, kInk, 2);
        break;
      case 2:  // long lace gloves
        shaded([&](cairo_t* c2) { cairo_move_to(c2, x - 18, kShoulderY + 60); cairo_line_to(c2, x + 16, kShoulderY + 62); cairo_line_to(c2, x + 19, y); cairo_arc(c2, x, y, 19, 0, M_PI); cairo_close_path(c2); }, hex(0x3b3040));
        // Five half circles trim the top edge. Their centres are 8 apart with a radius of 5, so
        // neighbours overlap by 2 and leave no gap in the lace.
        for (int k = 0; k < 5; ++k)
          flatShape(cr, [&, k](cairo_t* c2) { cairo_arc(c2, x - 16 + k * 8, kShoulderY + 60, 5, M_PI, 2 * M_PI); cairo_close_path(c2); }, hex(0x3b3040), kInk, 1.5);
        break;
      case 3:  // wrist watch
        flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, x - 18, y - 30, 36, 10, 4); }, col, line, 2.5);
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y - 25, 10, 10); }, kWhite, kInk, 2.5);
        strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x, y - 25); cairo_line_to(c2, x, y - 31); cairo_move_to(c2, x, y - 25); cairo_line_to(c2, x + 5, y - 25); }, kInk, 1.5);
        break;
      case 4:  // gem rings
        // The ring's top lies at y + 3, and the gem is centred at y + 2 so that it sits on the
        // band. The gem colour moves on by 5 for the second ring.
        for (int k = 0; k < 2; ++k) {
          strokeShape(cr, [&, k](cairo_t* c2) { cairo_arc(c2, x - 6 + k * 12, y + 8, 5, 0, 2 * M_PI); }, hex(0xc8952a), 3);
          flatShape(cr, [&, k](cairo_t* c2) { starPath(c2, x - 6 + k * 12, y + 2, 5, 2.5, 4); }, cloth(n + k * 5), kInk, 1);
        }
        break;
      case 5:  // ribbon wound up the arm
        // Each band is 8 thick, climbs 10 towards the body and sits 22 above the one before, which
        // leaves 14 of bare arm between turns.
        for (int k = 0; k < 4; ++k)
          flatShape(cr, [&, k](cairo_t* c2) { cairo_move_to(c2, x - 20, y - 22 - k * 22); cairo_line_to(c2, x + 18, y - 32 - k * 22); cairo_line_to(c2, x + 18, y - 24 - k * 22); cairo_line_to(c2, x - 20, y - 14 - k * 22); cairo_close_path(c2); }, col, line, 2);
        break;
      case 6:  // oven mitt with a thumb
        // The thumb is on the +x side, which faces the body; the mirrored hand therefore has its
        // thumb facing the body too.
        shaded([&](cairo_t* c2) { roundRectPath(c2, x - 20, y - 30, 40, 54, 18); ellipsePath(c2, x + 22, y - 4, 9, 12); }, col);
        for (int k = 0; k < 3; ++k) fillShape(cr, [&, k](cairo_t* c2) { ellipsePath(c2, x - 8 + k * 8, y + 4, 2.5, 2.5); }, kWhite);
        break;
      case 7:  // heart bangles
        for (int k = 0; k < 2; ++k) strokeShape(cr, [&, k](cairo_t* c2) { ellipsePath(c2, x, y - 24 - k * 10, 19, 5); }, k ? hex(0xffd86a) : col, 4);
        flatShape(cr, [&](cairo_t* c2) { heartPath(c2, x, y - 14, 8); }, hex(0xff6f8f), kInk, 1.5);
        break;
      case 8: {  // bunny hand puppet
        shaded([&](cairo_t* c2) { ellipsePath(c2, x, y, 24, 24); }, hex(0xfff1e0));
        // The ears reach from y - 52 to y - 16 and the head's top is at y - 24, so they overlap by
        // 8 and stay attached.
        for (int k = -1; k <= 1; k += 2) shaded([&, k](cairo_t* c2) { ellipsePath(c2, x + k * 10, y - 34, 7, 18); }, hex(0xfff1e0));
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - 8, y - 2, 2.5, 2.5); ellipsePath(c2, x + 8, y - 2, 2.5, 2.5); }, kLashes);
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y + 6, 3, 2); }, kBlush);
        break;
      }
      case 9:  // bell bracelet
        strokeShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y - 24, 19, 5); }, hex(0xe05a6b), 5);
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y - 14, 8, 8); }, hex(0xffd86a), hex(0x9a7a2a), 2);
        break;
      case 10:  // bandage wraps
        shaded([&](cairo_t* c2) { roundRectPath(c2, x - 19, y - 34, 38, 44, 10); }, hex(0xf4ead8));
        // Each stripe is 10 lower than the last and rises 4 across the wrist. The last one ends at
        // y + 2, still inside the wrap, whose lower edge is y + 10.
        for (int k = 0; k < 4; ++k) strokeShape(cr, [&, k](cairo_t* c2) { cairo_move_to(c2, x - 18, y - 28 + k * 10); cairo_line_to(c2, x + 18, y - 32 + k * 10); }, hex(0xc8b8a0), 2);
        break;
      default:  // flower corsage at the wrist
        // Five petals stand 72 degrees apart on a ring of radius 10. With a radius of 8 they stop
        // 2 short of the centre, and the yellow dot of radius 5 drawn afterwards closes that hole.
        for (int p = 0; p < 5; ++p) {
          double a = p * 2 * M_PI / 5;
          flatShape(cr, [&, a](cairo_t* c2) { ellipsePath(c2, x + 10 * std::cos(a), y - 26 + 10 * std::sin(a), 8, 8); }, col, line, 2);
        }
        fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y - 26, 5, 5); }, hex(0xffe27a));
    }
    // Drawn after the switch, so the four puffs lie over whatever kind was chosen, and inside
    // symmetric, so both wrists get them.
    if (cuff)
      for (int k = 0; k < 4; ++k) flatShape(cr, [&, k](cairo_t* c2) { ellipsePath(c2, x - 15 + k * 10, y - 40, 8, 8); }, kWhite, hex(0xb0a8b8), 2);
  });
}

// Hand wear: gloves, mittens, paws, bracelets and rings on both hands.
void drawManos(int i, Canvas& c) {
  if (i >= 12) return drawNewerHands(i - 12, c);
  cairo_t* cr = c.cr();
  Rgb col = cloth(i * 5 + 1);
  Rgb line = lineFor(col);
  // The kind repeats after six, and the second round adds a pattern and a bow: index 8 is kind 2,
  // the paw mittens, with patternAt(3).
  int kind = i % 6;
  // The second six are the first six patterned, with a bow tied at the wrist.
  patterned(cr, i < 6 ? Pattern::Plain : patternAt(i - 5), col, 0.5, [&] {
  symmetric(cr, kMidX, [&] {
    switch (kind) {
      case 0:  // short gloves
      case 1: {  // long gloves
        // Both glove lengths share one path and differ only in this top edge. It is also the start
        // of the shading, so the shading stretches with the glove.
        double top = kind == 0 ? kHandY - 28 : kShoulderY + 50;
        shadedShape(cr, [&](cairo_t* c2) {
          cairo_move_to(c2, kHandX - 18, top);
          cairo_line_to(c2, kHandX + 16, top + 2);
          cairo_line_to(c2, kHandX + 19, kHandY);
          // With y pointing down, an arc from 0 to pi passes under the hand, from its right side
          // to its left, and closing the path then runs up to the cuff. Starting at kHandX + 19
          // matches the line before it, so there is no step.
          cairo_arc(c2, kHandX, kHandY, 19, 0, M_PI);
          cairo_close_path(c2);
        }, col, line, kLine, top, kHandY + 19);
        break;
      }
      case 2: {  // paw mittens with pads
        shadedShape(cr, [](cairo_t* c2) { ellipsePath(c2, kHandX, kHandY, 22, 22); }, col, line,
                    kLine, kHandY - 22, kHandY + 22);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, kHandX, kHandY + 5, 9, 7); }, kBlush);
        for (int t = -1; t <= 1; ++t)
          fillShape(cr, [t](cairo_t* c2) { ellipsePath(c2, kHandX + t * 9, kHandY - 10, 4, 4); },
                    kBlush);
        break;
      }
      case 3: {  // bracelet of beads
        // Bead colours come from the index plus the bead number, not from col: index 3 uses
        // cloth(3) to cloth(7).
        for (int b = 0; b < 5; ++b)
          flatShape(cr, [b](cairo_t* c2) { ellipsePath(c2, kHandX - 14 + b * 7, kHandY - 20, 5, 5); },
                    cloth(i + b), line, 2);
        break;
      }
      case 4: {  // frilled cuff
        for (int b = 0; b < 5; ++b)
          flatShape(cr, [b](cairo_t* c2) { ellipsePath(c2, kHandX - 15 + b * 7.5, kHandY - 18, 7, 6); },
                    kWhite, line, 2.5);
        // The band comes after the frills because it hides their upper edge: it ends at kHandY -
        // 21, while the frills reach up to kHandY - 24.
        flatShape(cr, [](cairo_t* c2) { roundRectPath(c2, kHandX - 18, kHandY - 30, 36, 9, 4); }, col,
                  line, 2.5);
        break;
      }
      default: {  // fingerless glove with a star
        shadedShape(cr, [](cairo_t* c2) { roundRectPath(c2, kHandX - 19, kHandY - 24, 38, 30, 8); },
                    col, line, kLine, kHandY - 24, kHandY + 6);
        flatShape(cr, [](cairo_t* c2) { starPath(c2, kHandX, kHandY - 10, 9, 4, 5); },
                  hex(0xffe27a), line, 2);
      }
    }
  });
  });
  // The bow is drawn after the patterned block has ended, so the pattern does not apply to it.
  if (i >= 6)
    symmetric(cr, kMidX, [&] {
      flatShape(cr, [](cairo_t* c2) {
        double x = kHandX, y = kHandY - 36;
        // The two loops are triangles that share the point x, y, which forms the pinched middle of
        // the bow.
        cairo_move_to(c2, x, y); cairo_line_to(c2, x - 16, y - 10); cairo_line_to(c2, x - 16, y + 10); cairo_close_path(c2);
        cairo_move_to(c2, x, y); cairo_line_to(c2, x + 16, y - 10); cairo_line_to(c2, x + 16, y + 10); cairo_close_path(c2);
      }, hex(0xff6f8f), kInk, 2.5);
    });
}

// The held items added after the first twelve, each a thing of its own.
void drawNewerHeld(int n, Canvas& c) {
  cairo_t* cr = c.cr();
  // The mirror image of kHandX across the middle. Nothing in this function uses symmetric, so the
  // item appears in this one hand only.
  const double hx = 2 * kMidX - kHandX, hy = kHandY;
  const Rgb col = cloth(n * 5 + 2), line = lineFor(col);
  // A rod with its top len above the hand centre and its foot 24 below it, so it passes through
  // the fist: stick(110, ...) spans hy - 110 to hy + 24. Half the width as corner radius rounds
  // the ends.
  auto stick = [&](double len, Rgb s, double w = 10) {
    flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, hx - w / 2, hy - len, w, len + 24, w / 2); }, s, lineFor(s), kThinLine);
  };
  // The last two arguments are the top and bottom of the shading. The calls below pass the extent
  // of their shape, so moving a shape means moving these as well.
  auto shaded = [&](const Shape& s, Rgb f, double y0, double y1) { shadedShape(cr, s, f, lineFor(f), kLine, y0, y1); };
  switch (n) {
    case 0:  // sword
      shaded([&](cairo_t* c2) { cairo_move_to(c2, hx - 8, hy - 30); cairo_line_to(c2, hx, hy - 170); cairo_line_to(c2, hx + 8, hy - 30); cairo_close_path(c2); }, hex(0xdfe4f0), hy - 170, hy - 30);
      // The guard spans hy - 34 to hy - 24 and comes after the blade, so it hides the blade's flat
      // base at hy - 30.
      flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, hx - 28, hy - 34, 56, 10, 4); }, hex(0xffd86a), hex(0x9a7a2a), kThinLine);
      stick(20, hex(0x8a5a4a), 12);
      break;
    case 1:  // staff with an orb
      stick(170, hex(0x9a6a4a));
      // The orb's lower edge is at hy - 162, which covers the top 8 of the staff.
      shaded([&](cairo_t* c2) { ellipsePath(c2, hx, hy - 186, 24, 24); }, hex(0xbfefff), hy - 210, hy - 162);
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, hx, hy - 186, 30, M_PI * 0.9, M_PI * 2.1); }, hex(0x9a6a4a), 6);
      break;
    case 2:  // bouquet of three flowers
      for (int k = -1; k <= 1; ++k) {
        strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx, hy + 10); cairo_line_to(c2, hx + k * 26, hy - 80); }, hex(0x5aa05a), 5);
        for (int p = 0; p < 5; ++p) {
          double a = p * 2 * M_PI / 5;
          // The std::abs(k) * 10 term sets the two outer flowers 10 lower than the middle one.
          // With n = 2 in this case, the flowers take cloth(2), cloth(5) and cloth(8).
          flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx + k * 26 + 11 * std::cos(a), hy - 88 + std::abs(k) * 10 + 11 * std::sin(a), 9, 9); }, cloth(n + k * 3 + 3), lineFor(cloth(n + k * 3 + 3)), 2);
        }
      }
      // The paper wrap goes on last, since it has to cover the stems where they run together.
      flatShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx - 22, hy - 20); cairo_line_to(c2, hx + 22, hy - 20); cairo_line_to(c2, hx + 6, hy + 24); cairo_line_to(c2, hx - 6, hy + 24); cairo_close_path(c2); }, kWhite, kInk, 2.5);
      break;
    case 3:  // folding fan
      shaded([&](cairo_t* c2) { cairo_move_to(c2, hx, hy); cairo_arc(c2, hx, hy, 90, M_PI * 1.15, M_PI * 1.85); cairo_close_path(c2); }, col, hy - 90, hy);
      // The fan opens over 0.7 pi, split into six panels by five ribs. Rib 3 falls at 1.5 pi,
      // straight up, and the ribs stop at 88, just short of the rim at 90.
      for (int k = 1; k < 6; ++k)
        strokeShape(cr, [&](cairo_t* c2) { double a = M_PI * (1.15 + k * 0.7 / 6); cairo_move_to(c2, hx, hy); cairo_line_to(c2, hx + 88 * std::cos(a), hy + 88 * std::sin(a)); }, line, 2);
      break;
    case 4:  // paper lantern on a stick
      stick(120, hex(0x8a6a5a), 8);
      // The string ends at hy - 110, which is 4 below the lantern's top, and the lantern drawn
      // next hides that end.
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx, hy - 120); cairo_line_to(c2, hx + 50, hy - 130); cairo_line_to(c2, hx + 50, hy - 110); }, kInk, 3);
      shaded([&](cairo_t* c2) { ellipsePath(c2, hx + 50, hy - 80, 30, 34); }, hex(0xff8f6a), hy - 114, hy - 46);
      for (int k = -1; k <= 1; ++k) strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx + 50 + k * 16, hy - 110); cairo_line_to(c2, hx + 50 + k * 18, hy - 50); }, hex(0xb04a3a), 2);
      break;
    case 5:  // teacup on a saucer
      // The saucer goes first because the cup's base at hy - 26 has to sit over the saucer's upper
      // edge at hy - 30.
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx, hy - 22, 34, 8); }, kWhite, kInk, 2.5);
      shaded([&](cairo_t* c2) { cairo_move_to(c2, hx - 24, hy - 60); cairo_line_to(c2, hx + 24, hy - 60); cairo_curve_to(c2, hx + 24, hy - 30, hx + 12, hy - 26, hx, hy - 26); cairo_curve_to(c2, hx - 12, hy - 26, hx - 24, hy - 30, hx - 24, hy - 60); cairo_close_path(c2); }, col, hy - 60, hy - 26);
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, hx + 28, hy - 46, 10, -M_PI / 2, M_PI / 2); }, line, 4);
      break;
    case 6:  // phone
      shaded([&](cairo_t* c2) { roundRectPath(c2, hx - 18, hy - 60, 36, 66, 8); }, hex(0x3b3b4f), hy - 60, hy + 6);
      fillShape(cr, [&](cairo_t* c2) { roundRectPath(c2, hx - 13, hy - 53, 26, 48, 4); }, hex(0x9ed4ff));
      flatShape(cr, [&](cairo_t* c2) { heartPath(c2, hx, hy - 30, 8); }, hex(0xff6f8f), kInk, 1);
      break;
    case 7:  // paintbrush
      stick(110, hex(0xc9a37a), 9);
      shaded([&](cairo_t* c2) { cairo_move_to(c2, hx - 7, hy - 108); cairo_curve_to(c2, hx - 10, hy - 140, hx, hy - 156, hx, hy - 160); cairo_curve_to(c2, hx, hy - 156, hx + 10, hy - 140, hx + 7, hy - 108); cairo_close_path(c2); }, col, hy - 160, hy - 108);
      break;
    case 8:  // candy cane
      // This path and the next must stay identical: red at width 16 under white at width 10 leaves
      // a red border of 3 on each side. The arc begins at hx, hy - 110, where the straight part
      // ends, so the hook joins smoothly.
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx, hy + 20); cairo_line_to(c2, hx, hy - 110); cairo_arc(c2, hx + 22, hy - 110, 22, M_PI, 2 * M_PI); }, hex(0xc0304a), 16);
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx, hy + 20); cairo_line_to(c2, hx, hy - 110); cairo_arc(c2, hx + 22, hy - 110, 22, M_PI, 2 * M_PI); }, kWhite, 10);
      // Stripes are placed on the straight part only, 22 apart from hy + 10 up to hy - 100, and
      // are as wide as the white core.
      for (int k = 0; k < 6; ++k) strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx - 5, hy + 10 - k * 22); cairo_line_to(c2, hx + 5, hy - k * 22); }, hex(0xe05a6b), 5);
      break;
    case 9:  // bubble wand and bubbles
      stick(80, hex(0x9ed4ff), 8);
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, hx, hy - 100, 20, 0, 2 * M_PI); }, hex(0x5a9ad0), 6);
      // Each entry holds the offset to the right, the height above the hand and the radius. Only
      // the first spells out std::array, because the loop takes its element type from that one and
      // the bare lists convert to it.
      for (auto b : {std::array{40.0, 140.0, 16.0}, {16.0, 170.0, 11.0}, {56.0, 188.0, 8.0}})
        flatShape(cr, [&, b](cairo_t* c2) { ellipsePath(c2, hx + b[0], hy - b[1], b[2], b[2]); }, hex(0xe6f6ff), hex(0x8ac4e8), 2);
      break;
    case 10: {  // cat plush
      // The plush is centred 18 to the side of the hand, so it hangs beside the fist instead of on
      // top of it.
      const double tx = hx + 18;
      shaded([&](cairo_t* c2) { ellipsePath(c2, tx, hy - 8, 24, 28); }, hex(0xf4f4f4), hy - 36, hy + 20);
      for (int s2 = -1; s2 <= 1; s2 += 2)
        shaded([&](cairo_t* c2) { cairo_move_to(c2, tx + s2 * 24, hy - 56); cairo_line_to(c2, tx + s2 * 22, hy - 92); cairo_line_to(c2, tx + s2 * 6, hy - 72); cairo_close_path(c2); }, hex(0xf4f4f4), hy - 92, hy - 56);
      // The head follows the ears and body, so it covers the bases of the ears and the top of the
      // body, which it overlaps by 2.
      shaded([&](cairo_t* c2) { ellipsePath(c2, tx, hy - 56, 26, 22); }, hex(0xf4f4f4), hy - 78, hy - 34);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, tx - 9, hy - 58, 3, 3); ellipsePath(c2, tx + 9, hy - 58, 3, 3); }, kLashes);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, tx, hy - 50, 3, 2); }, kBlush);
      break;
    }
    case 11:  // cotton candy
      stick(80, kWhite, 8);
      // The puffs are filled without outlines so that they merge into one cloud; the single arc
      // below then draws the edge, left open at the bottom around the stick.
      for (auto b : {std::array{-18.0, 100.0, 24.0}, {14.0, 96.0, 26.0}, {-2.0, 124.0, 26.0}})
        fillShape(cr, [&, b](cairo_t* c2) { ellipsePath(c2, hx + b[0], hy - b[1], b[2], b[2]); }, hex(0xffc9e6));
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, hx - 2, hy - 108, 40, M_PI * 0.8, M_PI * 2.2); }, hex(0xe08ab8), 3);
      break;
    case 12:  // heart balloon
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx, hy); cairo_curve_to(c2, hx - 20, hy - 60, hx + 20, hy - 110, hx, hy - 150); }, hex(0x8a8a8a), 2);
      shaded([&](cairo_t* c2) { heartPath(c2, hx, hy - 190, 44); }, hex(0xff6f8f), hy - 234, hy - 150);
      break;
    case 13:  // star balloon
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx, hy); cairo_curve_to(c2, hx + 20, hy - 60, hx - 10, hy - 110, hx + 4, hy - 150); }, hex(0x8a8a8a), 2);
      shaded([&](cairo_t* c2) { starPath(c2, hx + 4, hy - 192, 48, 24, 5); }, hex(0xffd24a), hy - 240, hy - 150);
      break;
    case 14:  // butterfly net
      stick(140, hex(0xc9a37a), 8);
      strokeShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx + 26, hy - 170, 34, 28); }, hex(0x5a9ad0), 5);
      // The mesh lines run past the net on purpose and are trimmed by this clip. It is 2 smaller
      // than the rim each way, which keeps the mesh from crossing the rim.
      clipped(cr, [&](cairo_t* c2) { ellipsePath(c2, hx + 26, hy - 170, 32, 26); }, [&] {
        for (int k = -4; k <= 4; ++k)
          strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx + 26 + k * 8, hy - 200); cairo_line_to(c2, hx + 26 + k * 8, hy - 140); cairo_move_to(c2, hx - 10, hy - 170 + k * 7); cairo_line_to(c2, hx + 62, hy - 170 + k * 7); }, hex(0x9ab0c8), 1.5);
      });
      break;
    case 15:  // magnifying glass
      stick(60, hex(0x8a5a4a), 12);
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, hx, hy - 96, 34, 0, 2 * M_PI); }, hex(0x3b3040), 10);
      // At 0.6 opacity the glass lets whatever has been painted behind it show through.
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx, hy - 96, 30, 30); }, hex(0xdff2ff), 0.6);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx - 12, hy - 108, 8, 5); }, kWhite, 0.9);
      break;
    case 16:  // ice lolly
      stick(40, hex(0xf0d0a0), 10);
      shaded([&](cairo_t* c2) { roundRectPath(c2, hx - 22, hy - 110, 44, 80, 20); }, col, hy - 110, hy - 30);
      fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, hx - 22, hy - 70, 44, 10); }, kWhite, 0.8);
      break;
    case 17:  // sunflower
      stick(110, hex(0x6ab05a));
      // Twelve petals, 30 degrees apart, on a ring of radius 26. Their inner ends lie 14 from the
      // centre, and the disc of radius 18 drawn last covers them.
      for (int p = 0; p < 12; ++p) {
        double a = p * M_PI / 6;
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx + 26 * std::cos(a), hy - 130 + 26 * std::sin(a), 12, 12); }, hex(0xffd24a), hex(0xb7862a), 2);
      }
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx, hy - 130, 18, 18); }, hex(0x7a4a2a), kInk, 2);
      break;
    case 18:  // frilled parasol
      stick(150, kWhite, 8);
      shaded([&](cairo_t* c2) { cairo_arc(c2, hx, hy - 140, 76, M_PI, 2 * M_PI); cairo_close_path(c2); }, hex(0xfff1e0), hy - 216, hy - 140);
      // The frills hang from the parasol's straight edge: eight half circles, 19 apart with radius
      // 10, run from hx - 76 to hx + 77 and so cover its full width of 152.
      for (int k = 0; k < 8; ++k) flatShape(cr, [&](cairo_t* c2) { cairo_arc(c2, hx - 66 + k * 19, hy - 140, 10, 0, M_PI); cairo_close_path(c2); }, hex(0xffc9d6), kInk, 2);
      break;
    case 19:  // big key
      stick(90, hex(0xffd86a), 10);
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, hx, hy - 110, 20, 0, 2 * M_PI); }, hex(0xc8952a), 9);
      // The teeth start at hx + 4, just inside the shaft's edge at hx + 5, so they look joined to
      // it.
      flatShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, hx + 4, hy - 10, 20, 8); cairo_rectangle(c2, hx + 4, hy + 6, 14, 8); }, hex(0xffd86a), hex(0x9a7a2a), 2);
      break;
    case 20: {  // bunny plush
      const double tx = hx + 18;
      shaded([&](cairo_t* c2) { ellipsePath(c2, tx, hy - 8, 24, 28); }, hex(0xffd6e4), hy - 36, hy + 20);
      // The ears end at hy - 74 and the head begins at hy - 77, so the head must be drawn
      // afterwards to hide where they meet.
      for (int s2 = -1; s2 <= 1; s2 += 2)
        shaded([&](cairo_t* c2) { ellipsePath(c2, tx + s2 * 10, hy - 100, 8, 26); }, hex(0xffd6e4), hy - 126, hy - 74);
      shaded([&](cairo_t* c2) { ellipsePath(c2, tx, hy - 56, 24, 21); }, hex(0xffd6e4), hy - 77, hy - 35);
      fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, tx - 8, hy - 58, 3, 3); ellipsePath(c2, tx + 8, hy - 58, 3, 3); }, kLashes);
      break;
    }
    case 21:  // a letter with a heart seal
      shaded([&](cairo_t* c2) { cairo_rectangle(c2, hx - 34, hy - 46, 68, 46); }, kWhite, hy - 46, hy);
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, hx - 34, hy - 46); cairo_line_to(c2, hx, hy - 20); cairo_line_to(c2, hx + 34, hy - 46); }, kInk, 2.5);
      // The seal is centred on hx, hy - 20, the point where the two flap lines meet.
      flatShape(cr, [&](cairo_t* c2) { heartPath(c2, hx, hy - 20, 9); }, hex(0xe05a6b), kInk, 1.5);
      break;
    case 22:  // candle
      shaded([&](cairo_t* c2) { roundRectPath(c2, hx - 12, hy - 80, 24, 96, 5); }, hex(0xfff1e0), hy - 80, hy + 16);
      shaded([&](cairo_t* c2) { cairo_move_to(c2, hx, hy - 122); cairo_curve_to(c2, hx + 16, hy - 100, hx + 10, hy - 84, hx, hy - 84); cairo_curve_to(c2, hx - 10, hy - 84, hx - 16, hy - 100, hx, hy - 122); cairo_close_path(c2); }, hex(0xffb04a), hy - 122, hy - 84);
      break;
    default:  // crescent moon wand
      stick(110, hex(0xd6c8ff));
      shaded([&](cairo_t* c2) { cairo_arc(c2, hx, hy - 134, 28, 0, 2 * M_PI); cairo_new_sub_path(c2); cairo_arc_negative(c2, hx + 14, hy - 142, 24, 2 * M_PI, 0); }, hex(0xfff3b0), hy - 162, hy - 106);
      flatShape(cr, [&](cairo_t* c2) { starPath(c2, hx + 20, hy - 130, 9, 4, 5); }, hex(0xffe27a), hex(0x9a7a2a), 2);
  }
}

// Held items, drawn at the figure's right hand.
void drawSostener(int i, Canvas& c) {
  if (i >= 12) return drawNewerHeld(i - 12, c);
  cairo_t* cr = c.cr();
  double hx = 2 * kMidX - kHandX, hy = kHandY;
  Rgb col = cloth(i * 7 + 3);
  Rgb line = lineFor(col);
  auto stick = [&](double len, Rgb s) {
    flatShape(cr, [&](cairo_t* c2) { roundRectPath(c2, hx - 5, hy - len, 10, len + 24, 5); }, s,
              lineFor(s), kThinLine);
  };
  switch (i % 12) {
    case 0:  // star wand
      stick(110, hex(0xfff3c4));
      shadedShape(cr, [&](cairo_t* c2) { starPath(c2, hx, hy - 124, 30, 14, 5); }, hex(0xffe066),
                  hex(0xb7862a), kLine, hy - 154, hy - 94);
      break;
    case 1:  // balloon
      // The string is drawn before the balloon because it ends at hy - 160, which is 3 inside the
      // balloon's lower edge at hy - 157.
      strokeShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, hx, hy);
        cairo_curve_to(c2, hx + 20, hy - 60, hx - 20, hy - 110, hx + 6, hy - 160);
      }, hex(0x8a8a8a), 2);
      shadedShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx + 6, hy - 205, 40, 48); }, col, line,
                  kLine, hy - 253, hy - 157);
      break;
    case 2:  // flower
      stick(90, hex(0x8fd17a));
      for (int p = 0; p < 6; ++p) {
        double a = p * M_PI / 3;
        flatShape(cr, [&](cairo_t* c2) {
          ellipsePath(c2, hx + 18 * std::cos(a), hy - 104 + 18 * std::sin(a), 13, 13);
        }, col, line, kThinLine);
      }
      flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx, hy - 104, 11, 11); }, hex(0xffe27a),
                hex(0xb7862a), kThinLine);
      break;
    case 3:  // ice cream cone
      shadedShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, hx - 24, hy - 30);
        cairo_line_to(c2, hx + 24, hy - 30);
        cairo_line_to(c2, hx, hy + 30);
        cairo_close_path(c2);
      }, hex(0xf0c27a), hex(0x9a6a32), kLine, hy - 30, hy + 30);
      // The scoop reaches down to hy - 22, so it covers the cone's flat top at hy - 30 and looks
      // pressed into it.
      shadedShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx, hy - 46, 28, 24); }, col, line, kLine,
                  hy - 70, hy - 22);
      break;
    case 4:  // lollipop
      stick(70, kWhite);
      shadedShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx, hy - 100, 34, 34); }, col, line, kLine,
                  hy - 134, hy - 66);
      strokeShape(cr, [&](cairo_t* c2) {
        // Two turns of a spiral whose radius grows by 2.2 per radian, from 3 to about 30, which
        // stays inside the sweet's radius of 34. With no current point the first cairo_line_to
        // acts as a move, so no separate start is needed.
        for (double a = 0; a < 4 * M_PI; a += 0.2) {
          double r = 3 + a * 2.2;
          cairo_line_to(c2, hx + r * std::cos(a), hy - 100 + r * std::sin(a));
        }
      }, kWhite, 4);
      break;
    case 5: {  // teddy bear, held by its side
      const double tx = hx + 20;
      shadedShape(cr, [&](cairo_t* c2) { ellipsePath(c2, tx, hy - 10, 26, 30); },
                  hex(0xd9a878), hex(0x7a5230), kLine, hy - 40, hy + 20);
      for (int s = -1; s <= 1; s += 2)
        flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, tx + s * 20, hy - 72, 10, 10); },
                  hex(0xd9a878), hex(0x7a5230), kLine);
      // The head comes after the ears so that only their outer parts stick out.
      shadedShape(cr, [&](cairo_t* c2) { ellipsePath(c2, tx, hy - 52, 24, 21); }, hex(0xd9a878),
                  hex(0x7a5230), kLine, hy - 73, hy - 31);
      fillShape(cr, [&](cairo_t* c2) {
        ellipsePath(c2, tx - 8, hy - 54, 3, 3);
        ellipsePath(c2, tx + 8, hy - 54, 3, 3);
      }, kLashes);
      break;
    }
    case 6:  // umbrella
      stick(150, hex(0x8a6a5a));
      shadedShape(cr, [&](cairo_t* c2) {
        cairo_arc(c2, hx, hy - 140, 70, M_PI, 2 * M_PI);
        // Four arcs of width 35 make up the dome's 140. They run from right to left, since the
        // dome's arc ends at hx + 70, and each starts where the previous one stopped. The negative
        // direction bends them up into the dome, giving a scalloped hem.
        for (int k = 0; k < 4; ++k) cairo_arc_negative(c2, hx + 52.5 - k * 35, hy - 140, 17.5, 0, M_PI);
        cairo_close_path(c2);
      }, col, line, kLine, hy - 210, hy - 140);
      break;
    case 7:  // book
      shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, hx - 26, hy - 40, 52, 64, 5); }, col,
                  line, kLine, hy - 40, hy + 24);
      flatShape(cr, [&](cairo_t* c2) { heartPath(c2, hx, hy - 10, 10); }, kWhite, line, 2);
      break;
    case 8:  // microphone
      stick(40, hex(0x6b6b7a));
      shadedShape(cr, [&](cairo_t* c2) { ellipsePath(c2, hx, hy - 52, 18, 18); }, hex(0xc8c8d8),
                  hex(0x55556a), kLine, hy - 70, hy - 34);
      break;
    case 9:  // little flag
      stick(120, hex(0xeeeeee));
      shadedShape(cr, [&](cairo_t* c2) {
        cairo_move_to(c2, hx + 4, hy - 124);
        cairo_curve_to(c2, hx + 40, hy - 134, hx + 60, hy - 110, hx + 84, hy - 118);
        cairo_line_to(c2, hx + 84, hy - 74);
        cairo_curve_to(c2, hx + 60, hy - 66, hx + 40, hy - 90, hx + 4, hy - 80);
        cairo_close_path(c2);
      }, col, line, kLine, hy - 124, hy - 74);
      break;
    case 10:  // heart sign
      stick(80, hex(0xf4e0c8));
      shadedShape(cr, [&](cairo_t* c2) { heartPath(c2, hx, hy - 100, 34); }, hex(0xff7f9a),
                  hex(0x9e3550), kLine, hy - 134, hy - 70);
      break;
    default:  // pinwheel
      stick(100, hex(0xf4e0c8));
      for (int p = 0; p < 4; ++p) {
        // Every blade starts from the saved state; without the restore at the end of the loop, the
        // shifts and turns would pile up. The blade is described around 0, 0 and its shading range
        // of -40 to 0 is in those same coordinates.
        cairo_save(cr);
        cairo_translate(cr, hx, hy - 110);
        cairo_rotate(cr, p * M_PI / 2);
        shadedShape(cr, [](cairo_t* c2) {
          cairo_move_to(c2, 0, 0);
          cairo_line_to(c2, 0, -40);
          cairo_line_to(c2, 30, -10);
          cairo_close_path(c2);
        }, cloth(i + p), lineFor(cloth(i + p)), kThinLine, -40, 0);
        cairo_restore(cr);
      }
  }
}

// Wings behind the shoulders.
void drawAlas(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  // Six kinds at three sizes; from 18 on six more kinds at three sizes.
  int kind = i < 18 ? i % 6 : 6 + (i - 18) % 6;
  // Pairs of main and second colour. The lookup below takes the remainder by 6, so that number
  // must change along with the number of pairs.
  Rgb palettes[][2] = {{hex(0xffffff), hex(0xe8eefc)}, {hex(0x5b4a6e), hex(0x3a2f48)},
                       {hex(0xffb3d1), hex(0xc9b3ff)}, {hex(0xbfefff), hex(0xd8fff0)},
                       {hex(0x9a5ad6), hex(0x4f2f7a)}, {hex(0xffe08a), hex(0xff9f7a)}};
  Rgb a = palettes[(i / 6 + kind) % 6][0], b = palettes[(i / 6 + kind) % 6][1];
  // Flame wings ignore the palette and differ only in size. This has to come before the outline
  // colour is mixed from a and b.
  if (kind == 11) a = hex(0xff9f5a), b = hex(0xffe08a);  // flames
  Rgb line = lineFor(mix(a, b, 0.5));
  // Gives 0.85, 1.0 and 1.15 for each run of six indices in turn, starting over at index 18 with
  // the second group of kinds.
  double scale = 0.85 + 0.15 * ((i / 6) % 3);
  double sx = kShoulderX + 20, sy = kShoulderY + 20;
  symmetric(cr, kMidX, [&] {
    cairo_save(cr);
    // Moves the origin to the wing's root at the shoulder, so in the shapes below negative x
    // points away from the body. Shifting before scaling keeps the root in place at every size.
    cairo_translate(cr, sx, sy);
    cairo_scale(cr, scale, scale);
    switch (kind) {
      case 0:  // feathered angel wing
        // Counts down so that the lowest, shortest feather goes first and each higher one overlaps
        // it. The tip is at -180 + f * 24: -108 for the lowest, -180 for the top one.
        for (int f = 3; f >= 0; --f) {
          shadedShape(cr, [f](cairo_t* c2) {
            double y = -110 + f * 36;
            cairo_move_to(c2, 0, y + 20);
            cairo_curve_to(c2, -60, y - 40 + f * 8, -150 + f * 18, y - 40, -180 + f * 24, y + 10);
            cairo_curve_to(c2, -130 + f * 20, y + 30, -60, y + 40, 0, y + 70);
            cairo_close_path(c2);
          }, f % 2 ? a : b, line, kThinLine, -150, 40);
        }
        break;
      case 1:  // bat wing
        shadedShape(cr, [](cairo_t* c2) {
          cairo_move_to(c2, 0, -20);
          cairo_curve_to(c2, -60, -120, -140, -140, -190, -110);
          cairo_curve_to(c2, -170, -70, -180, -40, -170, -10);
          cairo_curve_to(c2, -140, -30, -130, -10, -120, 20);
          cairo_curve_to(c2, -90, 0, -70, 10, -60, 40);
          cairo_curve_to(c2, -40, 20, -20, 20, 0, 30);
          cairo_close_path(c2);
        }, a, line, kLine, -140, 40);
        break;
      case 2:  // butterfly wing
        shadedShape(cr, [](cairo_t* c2) { ellipsePath(c2, -90, -70, 95, 70); }, a, line, kLine, -140, 0);
        // The lower wing comes second and overlaps the upper one between -15 and 0.
        shadedShape(cr, [](cairo_t* c2) { ellipsePath(c2, -70, 30, 60, 45); }, b, line, kLine, -15, 75);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, -110, -80, 28, 22); }, kWhite, 0.7);
        break;
      case 3: {  // fairy wings, translucent
        // Both wings are painted solid into a temporary group, which is then laid down once at 0.8
        // opacity. Fading them one by one would let the first show through the second where they
        // overlap. The push must stay paired with the pop below.
        cairo_push_group(cr);
        shadedShape(cr, [](cairo_t* c2) {
          cairo_move_to(c2, 0, -10);
          cairo_curve_to(c2, -40, -160, -150, -180, -160, -120);
          cairo_curve_to(c2, -160, -70, -80, -30, 0, 0);
          cairo_close_path(c2);
        }, a, line, kThinLine, -170, 0);
        shadedShape(cr, [](cairo_t* c2) {
          cairo_move_to(c2, 0, 10);
          cairo_curve_to(c2, -80, 20, -140, 70, -110, 100);
          cairo_curve_to(c2, -70, 120, -20, 60, 0, 20);
          cairo_close_path(c2);
        }, b, line, kThinLine, 0, 110);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.8);
        break;
      }
      case 4:  // dragon wing with ribs
        shadedShape(cr, [](cairo_t* c2) {
          cairo_move_to(c2, 0, 0);
          cairo_line_to(c2, -60, -130);
          cairo_line_to(c2, -200, -100);
          cairo_curve_to(c2, -180, -60, -170, -30, -160, 0);
          cairo_curve_to(c2, -130, -10, -110, 10, -100, 30);
          cairo_curve_to(c2, -70, 20, -40, 20, 0, 30);
          cairo_close_path(c2);
        }, a, line, kLine, -130, 30);
        strokeShape(cr, [](cairo_t* c2) {
          // The ribs fan out from the wing's top joint at -60, -130. The outermost one ends at y =
          // 0 to meet the point of the edge at -160, 0; the other two end at 20.
          for (double x : {-160.0, -120.0, -85.0}) {
            cairo_move_to(c2, -60, -130);
            cairo_line_to(c2, x, x < -150 ? 0 : 20);
          }
        }, line, kThinLine);
        break;
      case 5:  // round little puff wings
        // Each puff sits 30 further out and 12 lower than the last and overlaps it, as its radius
        // is 40.
        for (int f = 0; f < 3; ++f)
          shadedShape(cr, [f](cairo_t* c2) { ellipsePath(c2, -40 - f * 30, -40 + f * 12, 40, 32); },
                      f % 2 ? b : a, line, kLine, -80, 0);
        break;
      case 6:  // heart wings
        // The tilt applies only while the path is being built. Cairo keeps path points already
        // placed when the state is restored, so the outline and shading still use the untilted
        // axes. The save and restore keep the tilt from leaking into later drawing.
        shadedShape(cr, [](cairo_t* c2) { cairo_save(c2); cairo_rotate(c2, -0.5); heartPath(c2, -90, -10, 80); cairo_restore(c2); }, a, line, kLine, -150, 30);
        break;
      case 7:  // leaf wings with veins
        // The second leaf uses the same curves shifted down and shortened: its tip is at -150, 10,
        // against -190, -100 for the first.
        for (int f = 0; f < 2; ++f)
          shadedShape(cr, [f](cairo_t* c2) {
            cairo_move_to(c2, 0, 0);
            cairo_curve_to(c2, -60, -120 + f * 90, -150, -110 + f * 90, -190 + f * 40, -100 + f * 110);
            cairo_curve_to(c2, -130, -30 + f * 60, -60, 0 + f * 30, 0, 10);
            cairo_close_path(c2);
          }, f ? b : a, line, kLine, -120, 40);
        // Follows the upper leaf and stops just before its tip; it is drawn after both leaves so
        // that neither covers it.
        strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, 0, 0); cairo_curve_to(c2, -80, -70, -140, -90, -180, -96); }, line, kThinLine);
        break;
      case 8:  // crystal shards
        // The three shards share the root and the point -20, 20, and their tips step down by 70,
        // which spreads them like a fan.
        for (int f = 0; f < 3; ++f)
          shadedShape(cr, [f](cairo_t* c2) {
            cairo_move_to(c2, 0, 0);
            cairo_line_to(c2, -80 - f * 30, -150 + f * 70);
            cairo_line_to(c2, -120 - f * 20, -110 + f * 70);
            cairo_line_to(c2, -20, 20);
            cairo_close_path(c2);
          }, f % 2 ? b : a, line, kThinLine, -150, 40);
        break;
      case 9:  // long swept bird wing, feathers to a point
        shadedShape(cr, [](cairo_t* c2) {
          cairo_move_to(c2, 0, -10);
          cairo_curve_to(c2, -80, -90, -180, -100, -230, -40);
          // Cuts the lower edge into five feather points. Each step ends at x + 44, y + 14,
          // exactly where the next begins; the first starts at the wing tip, -230, -40, and the
          // last ends at -10, 30.
          for (int k = 0; k < 5; ++k) {
            double x = -230 + k * 44, y = -40 + k * 14;
            cairo_line_to(c2, x + 14, y + 30);
            cairo_line_to(c2, x + 44, y + 14);
          }
          cairo_line_to(c2, 0, 30);
          cairo_close_path(c2);
        }, a, line, kLine, -100, 40);
        break;
      case 10:  // bee wings: two clear ovals with veins
        // Grouped for the same reason as the fairy wings: the two ovals overlap near the root and
        // must fade as one picture.
        cairo_push_group(cr);
        shadedShape(cr, [](cairo_t* c2) { cairo_save(c2); cairo_rotate(c2, 0.4); ellipsePath(c2, -70, -70, 70, 34); cairo_restore(c2); }, a, line, kThinLine, -120, 0);
        shadedShape(cr, [](cairo_t* c2) { cairo_save(c2); cairo_rotate(c2, -0.3); ellipsePath(c2, -56, 20, 50, 24); cairo_restore(c2); }, b, line, kThinLine, 0, 60);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.75);
        break;
      default:  // flame wings
        shadedShape(cr, [](cairo_t* c2) {
          cairo_move_to(c2, 0, 20);
          cairo_curve_to(c2, -40, -40, -90, -60, -70, -150);
          cairo_curve_to(c2, -110, -100, -120, -80, -150, -120);
          cairo_curve_to(c2, -150, -60, -180, -60, -200, -70);
          cairo_curve_to(c2, -160, -20, -140, 20, -100, 40);
          cairo_curve_to(c2, -60, 50, -30, 40, 0, 20);
          cairo_close_path(c2);
        }, a, line, kLine, -150, 40);
    }
    // Undoes the shift and scale before symmetric goes on, so one side's placement does not carry
    // over to the other.
    cairo_restore(cr);
  });
}

}  // namespace

// Both fists with their outlines: a held item is hidden there, so the fist
// closes over it whichever hand holds it.
void drawGrip(Canvas& c) {
  symmetric(c.cr(), kMidX, [&] {
    // The mask needs both steps: the fill covers the fist, and the stroke adds the outer half of
    // its outline, with the same kLine width that drawCuerpo uses. A thinner stroke here would
    // leave a rim of the item over the fist's outline.
    fillShape(c.cr(), handPath, kWhite);
    strokeShape(c.cr(), handPath, kWhite, kLine);
  });
}

// Registers the drawing functions, all with the same figure size, so the parts line up when laid
// over one another.
void drawBody(SpriteWriter& out) {
  out.addSet("Sprites/cuerpo", "cuerpo", kSkinCount, kFigureW, kFigureH, drawCuerpo);
  out.addSet("Sprites/manos", "manos", kBaseOptions, kFigureW, kFigureH, drawManos);
  // drawSostener has different items for indices 0 to 35 only; a count above 36 would repeat the
  // moon wand.
  out.addSet("Sprites/sostener", "sostener", kBaseOptions, kFigureW, kFigureH, drawSostener);
  // The mask is a single picture with no index, which is why it goes through add and not addSet.
  out.add(std::string(catalogue::kPartMasksFolder), "grip", kFigureW, kFigureH, drawGrip);
  out.addSet("Sprites/alas", "alas", kBaseOptions, kFigureW, kFigureH, drawAlas);
}

}  // namespace quilmera::art
