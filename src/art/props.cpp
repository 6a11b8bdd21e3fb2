// Props placed on a scene: twelve animals ("animal"), twelve foods
// ("comida") and twelve other objects ("extra") on 256 x 256 canvases, in the
// characters' chibi look (outlined, softly shaded, many with a little face),
// and speech-bubble frames ("texto").
#include "figure.h"
#include "parts.h"
#include "scenery.h"
#include "tube.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace quilmera::art {
namespace {

using figure::cloth;
using figure::kInk;
using figure::kWhite;
using figure::lineFor;

// Draws the props and speech bubbles with cairo, one picture for each index. drawProps registers
// four drawing functions with the writer; each switches on the index it receives and builds its
// picture from back to front with the small helpers, so the order of calls within a case is also
// its layering. Square pictures are mostly laid out around C, the middle of the canvas, with left
// halves repeated on the right by symmetric. Details are often clipped to a shape that is already
// outlined, whose outline is then stroked again because they cover its inner half.
constexpr double C = kPropSize / 2.0;
constexpr double kLw = 4.5;

// A shaded, outlined part whose shade runs from y0 to y1.
void part(cairo_t* cr, const Shape& s, Rgb fill, double y0, double y1) {
  // The outline colour is derived from the fill, so a recoloured part keeps a matching edge. The
  // shade range is passed by hand: when a shape is moved or resized, y0 and y1 have to follow, or
  // the shading no longer spans it.
  shadedShape(cr, s, fill, lineFor(fill), kLw, y0, y1);
}
void flat(cairo_t* cr, const Shape& s, Rgb fill, double lw = 3) { flatShape(cr, s, fill, lineFor(fill), lw); }
// Takes the shade range from the ellipse itself: a centre at y 112 with ry 62 is shaded from 50 to
// 174.
void oval(cairo_t* cr, double x, double y, double rx, double ry, Rgb fill) {
  part(cr, [=](cairo_t* c2) { ellipsePath(c2, x, y, rx, ry); }, fill, y - ry, y + ry);
}
// Round lobes outlined as one (fluffy tails, frosting, leaves).
void fluffy(cairo_t* cr, const std::vector<Puff>& puffs, Rgb fill) { puffy(cr, puffs, fill, lineFor(fill), kLw / 2 + 0.5); }

// A chibi face: two shiny eyes `gap` apart, a small smile and blush.
void face(cairo_t* cr, double x, double y, double s, double gap = 18) {
  // Every offset is multiplied by s, so the face scales around (x, y), the point midway between
  // the eyes. The gap is measured from that point to each eye: with gap 18 and s 1 the eyes are
  // centred at x - 18 and x + 18.
  fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - gap * s, y, 6 * s, 7.5 * s); ellipsePath(c2, x + gap * s, y, 6 * s, 7.5 * s); }, figure::kLashes);
  // Both highlights move 2 * s to the left instead of mirroring each other, so the light seems to
  // come from one side. They have to follow the eyes, which would otherwise cover them.
  fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - gap * s - 2 * s, y - 3 * s, 2.4 * s, 2.4 * s); ellipsePath(c2, x + gap * s - 2 * s, y - 3 * s, 2.4 * s, 2.4 * s); }, kWhite);
  // The line stops thinning below s 0.8: a face at 0.7 gets a smile 2 wide rather than 1.75.
  strokeShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, x - 6 * s, y + 10 * s);
    cairo_curve_to(c2, x - 4 * s, y + 14 * s, x - 1 * s, y + 14 * s, x, y + 11 * s);
    cairo_curve_to(c2, x + 1 * s, y + 14 * s, x + 4 * s, y + 14 * s, x + 6 * s, y + 10 * s);
  }, kInk, 2.5 * std::max(0.8, s));
  // The blush is placed 11 * s beyond the eyes, so a wider gap pushes it outwards too. With gap 40
  // and s 0.9 it is centred 45.9 from the middle.
  fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x - (gap + 11) * s, y + 10 * s, 8 * s, 4.5 * s); ellipsePath(c2, x + (gap + 11) * s, y + 10 * s, 8 * s, 4.5 * s); }, figure::kBlush, 0.75);
}
void nose(cairo_t* cr, double x, double y, double s, Rgb c) {
  flat(cr, [=](cairo_t* c2) { ellipsePath(c2, x, y, 6 * s, 4.5 * s); }, c, 2);
}
// Little triangle ears (cats, foxes) with a pink inside, mirrored.
void pointedEars(cairo_t* cr, double spread, double y, double height, Rgb fur, Rgb inner) {
  // Only the left ear is written out. Callers draw the head afterwards, which hides most of the
  // ear's base, so the base points have to stay low enough to reach under it.
  symmetric(cr, C, [&] {
    part(cr, [&](cairo_t* c2) { cairo_move_to(c2, C - spread - 26, y + 20); cairo_line_to(c2, C - spread - 16, y - height); cairo_line_to(c2, C - spread + 30, y + 4); cairo_close_path(c2); }, fur, y - height, y + 20);
    fillShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, C - spread - 14, y + 10); cairo_line_to(c2, C - spread - 12, y - height * 0.6); cairo_line_to(c2, C - spread + 12, y + 4); cairo_close_path(c2); }, inner);
  });
}
// Round ears (bears, hamsters, pandas), mirrored.
void roundEars(cairo_t* cr, double spread, double y, double r, Rgb fur, Rgb inner) {
  // spread runs from the centre line to the middle of the ear. The pink inside is 0.55 of the
  // ear's radius and shifted by 2 down and towards the head. As with the pointed ears, what is
  // drawn next covers the lower part.
  symmetric(cr, C, [&] {
    oval(cr, C - spread, y, r, r, fur);
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, C - spread + 2, y + 2, r * 0.55, r * 0.55); }, inner);
  });
}
// The usual sitting body: a round tummy with two paws in front.
void sittingBody(cairo_t* cr, Rgb fur, Rgb belly) {
  // The body spans y 142 to 238 and a head with ry 62 ends at 174, so the two overlap by 32. Call
  // this before the head, or the body covers the chin.
  oval(cr, C, 190, 62, 48, fur);
  fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, C, 196, 36, 30); }, belly);
  symmetric(cr, C, [&] { oval(cr, C - 30, 226, 18, 12, fur); });
}
void head(cairo_t* cr, double rx, double ry, Rgb fur) { oval(cr, C, 112, rx, ry, fur); }

// Cases 0 to 10 are numbered and the default takes what is left, so index 11 is the goldfish. A
// new case 11 would take over that index and push the goldfish to 12, and the count given in
// drawProps would have to grow with it.
void drawAnimal(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  const Rgb pink = hex(0xffb8c8), cream = hex(0xfff4e6);
  switch (i) {
    case 0: {  // cat with a curled tail and forehead stripes
      Rgb fur = hex(0xf6c48e);
      // The tail's root at (C + 50, 210) lies inside the body's ellipse, so drawing the body
      // afterwards hides where the tail begins.
      part(cr, [](cairo_t* c2) { tubePath(c2, {C + 50, 210}, {C + 120, 210}, {C + 110, 120}, {C + 80, 130}, 18, 20, 14); }, fur, 120, 220);
      sittingBody(cr, fur, cream);
      pointedEars(cr, 44, 62, 40, fur, pink);
      head(cr, 78, 62, fur);
      // The stripes draw together slightly, 14 apart at y 56 and 12 apart at y 72. They follow the
      // head because its fill would cover them.
      for (int k = -1; k <= 1; ++k)
        strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, C + k * 14, 56); cairo_line_to(c2, C + k * 12, 72); }, darker(fur, 0.2), 5);
      symmetric(cr, C, [&] { strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 56, 126); cairo_line_to(c2, C - 86, 120); cairo_move_to(c2, C - 56, 134); cairo_line_to(c2, C - 86, 138); }, lineFor(fur), 2.5); });
      face(cr, C, 112, 1);
      nose(cr, C, 118, 0.7, hex(0xff8fa8));
      break;
    }
    case 1: {  // bunny with tall ears and a puff tail
      Rgb fur = hex(0xfdfbff);
      fluffy(cr, {{C + 58, 206, 18, 18}, {C + 66, 196, 14, 14}}, fur);
      sittingBody(cr, fur, hex(0xffeef4));
      // The ears reach down to y 88 while the head starts at y 50, so the head has to come
      // afterwards to hide their lower ends.
      symmetric(cr, C, [&] {
        part(cr, [](cairo_t* c2) { ellipsePath(c2, C - 28, 48, 18, 40); }, fur, 8, 88);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 28, 52, 9, 28); }, pink);
      });
      head(cr, 76, 62, fur);
      face(cr, C, 116, 1);
      break;
    }
    case 2: {  // puppy with floppy ears and a muzzle
      Rgb fur = hex(0xf0d2a8), ear = hex(0xb88660);
      sittingBody(cr, fur, cream);
      head(cr, 76, 62, fur);
      // These ears come after the head, unlike those of the cat, the bunny and the bear, because
      // they hang down in front of it.
      symmetric(cr, C, [&] { part(cr, [](cairo_t* c2) { tubePath(c2, {C - 56, 66}, {C - 84, 74}, {C - 92, 110}, {C - 80, 136}, 26, 36, 24); }, ear, 60, 140); });
      // The patch and the muzzle are fills without an outline, so they read as markings in the
      // fur. Both go before the face, whose right eye at (C + 22, 106) overlaps the patch.
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C + 34, 92, 18, 14); }, darker(fur, 0.08));  // patch
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 134, 28, 20); }, cream);
      face(cr, C, 106, 1, 22);
      nose(cr, C, 126, 1, hex(0x5a4048));
      break;
    }
    case 3: {  // bear with a light muzzle
      Rgb fur = hex(0xcf9e74);
      sittingBody(cr, fur, hex(0xf2d4b4));
      roundEars(cr, 56, 60, 24, fur, hex(0xf2c4b4));
      head(cr, 78, 62, fur);
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 132, 26, 19); }, hex(0xf6dcc0));
      face(cr, C, 106, 1, 24);
      nose(cr, C, 124, 1, hex(0x5a4048));
      break;
    }
    case 4: {  // fox with a big white-tipped tail
      Rgb fur = hex(0xffa86a);
      part(cr, [](cairo_t* c2) { tubePath(c2, {C + 40, 220}, {C + 110, 228}, {C + 110, 130}, {C + 80, 110}, 30, 48, 10); }, fur, 100, 230);
      // The clip repeats the tail's curve number for number, so the white ellipse colours nothing
      // outside the tip. Change both curves together.
      clipped(cr, [](cairo_t* c2) { tubePath(c2, {C + 40, 220}, {C + 110, 228}, {C + 110, 130}, {C + 80, 110}, 30, 48, 10); }, [&] {
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C + 84, 114, 28, 22); }, kWhite);
      });
      sittingBody(cr, fur, kWhite);
      pointedEars(cr, 44, 58, 50, fur, hex(0x6a4a50));
      head(cr, 80, 60, fur);
      // The clip repeats the head drawn just before: centre (C, 112), radii 80 and 60. The two
      // white ellipses are larger than the cheeks they make and depend on it to stop at the chin.
      clipped(cr, [](cairo_t* c2) { ellipsePath(c2, C, 112, 80, 60); }, [&] {
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 40, 150, 50, 34); ellipsePath(c2, C + 40, 150, 50, 34); }, kWhite);
      });
      // The clip edge runs along the middle of the head's outline, so the white cheeks have
      // painted over its inner half. This stroke restores it, before the face goes on top.
      strokeShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 112, 80, 60); }, lineFor(fur), kLw);
      face(cr, C, 110, 1);
      nose(cr, C, 120, 0.7, hex(0x5a4048));
      break;
    }
    case 5: {  // panda: black ears, eye patches and arms
      Rgb fur = hex(0xfdfbff), black = hex(0x4a4658);
      // This is the body oval of sittingBody without its belly and fur-coloured paws, since the
      // panda's arms and feet are black.
      oval(cr, C, 190, 62, 48, fur);
      symmetric(cr, C, [&] { oval(cr, C - 52, 190, 20, 30, black); oval(cr, C - 30, 228, 18, 12, black); });
      roundEars(cr, 58, 60, 24, black, hex(0x6a6478));
      head(cr, 78, 62, fur);
      // Cairo transforms points as they are added to a path, so the patch stays tilted after the
      // restore, while the fill itself runs with the context as it was. The hamster's seed is
      // turned in the same way.
      symmetric(cr, C, [&] { fillShape(cr, [](cairo_t* c2) { cairo_save(c2); cairo_translate(c2, C - 26, 112); cairo_rotate(c2, 0.5); ellipsePath(c2, 0, 0, 15, 20); cairo_restore(c2); }, black); });
      face(cr, C, 112, 1, 24);
      nose(cr, C, 124, 0.8, black);
      break;
    }
    case 6: {  // penguin: one egg-shaped body, white front, orange beak and feet
      Rgb coat = hex(0x5f6f9e), orange = hex(0xffb060);
      // Feet and flippers go first so that the egg-shaped body hides their inner ends. The feet
      // reach y 242 and the body ends at 234, which leaves just their front showing.
      symmetric(cr, C, [&] { oval(cr, C - 30, 232, 22, 10, orange); });
      symmetric(cr, C, [&] { part(cr, [](cairo_t* c2) { tubePath(c2, {C - 60, 130}, {C - 86, 150}, {C - 92, 180}, {C - 84, 200}, 24, 26, 10); }, coat, 130, 200); });
      part(cr, [](cairo_t* c2) { ellipsePath(c2, C, 136, 72, 98); }, coat, 38, 234);
      // The outline starts and ends in the notch at (C, 88) between the two lobes. Its left curves
      // are the right ones with the sign of each x offset changed, so edit them in pairs.
      flat(cr, [](cairo_t* c2) {
        cairo_move_to(c2, C, 88);
        cairo_curve_to(c2, C + 30, 58, C + 70, 80, C + 58, 130);
        cairo_curve_to(c2, C + 56, 190, C + 30, 226, C, 226);
        cairo_curve_to(c2, C - 30, 226, C - 56, 190, C - 58, 130);
        cairo_curve_to(c2, C - 70, 80, C - 30, 58, C, 88);
        cairo_close_path(c2);
      }, kWhite, 2.5);
      face(cr, C, 110, 1, 22);
      // The beak comes after the face to cover its smile: for a face at y 110 the smile runs from
      // y 120 to about 123, and the beak spans 118 to 130.
      flat(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 10, 118); cairo_line_to(c2, C + 10, 118); cairo_line_to(c2, C, 130); cairo_close_path(c2); }, orange);
      break;
    }
    case 7: {  // chick: a round yellow ball with a tuft, wings and beak
      Rgb fluff = hex(0xffe27a), orange = hex(0xffa860);
      symmetric(cr, C, [&] {
        strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 24, 214); cairo_line_to(c2, C - 24, 236); cairo_move_to(c2, C - 34, 238); cairo_line_to(c2, C - 14, 238); }, orange, 6);
      });
      fluffy(cr, {{C - 8, 50, 12, 18}, {C + 10, 46, 10, 16}}, fluff);
      part(cr, [](cairo_t* c2) { ellipsePath(c2, C, 140, 84, 80); }, fluff, 60, 220);
      symmetric(cr, C, [&] { part(cr, [](cairo_t* c2) { ellipsePath(c2, C - 80, 156, 20, 30); }, darker(fluff, 0.04), 126, 186); });
      face(cr, C, 126, 1.1, 26);
      flat(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 12, 138); cairo_line_to(c2, C + 12, 138); cairo_line_to(c2, C, 152); cairo_close_path(c2); }, orange);
      break;
    }
    case 8: {  // frog: eyes on bumps, a wide smile and a pale belly
      Rgb skin = hex(0xa8e08e);
      sittingBody(cr, skin, hex(0xeaf8d8));
      // The eye bumps span y 38 to 90 and the head starts at 64, so the head drawn next covers
      // their lower part and leaves two domes.
      symmetric(cr, C, [&] { oval(cr, C - 42, 64, 28, 26, skin); });
      oval(cr, C, 120, 88, 56, skin);
      // face is not used here because its eyes could not sit up on the bumps at y 64 with the
      // mouth far below. The highlights are mirrored along with the eyes, so each lies towards the
      // outer side.
      symmetric(cr, C, [&] {
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 42, 64, 16, 16); }, kWhite);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 42, 66, 9, 10); }, figure::kLashes);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 45, 62, 3, 3); }, kWhite);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 54, 126, 12, 6); }, figure::kBlush, 0.8);
      });
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 36, 118); cairo_curve_to(c2, C - 20, 140, C + 20, 140, C + 36, 118); }, kInk, 3.5);
      break;
    }
    case 9: {  // hamster holding a seed, with puffy cheeks
      Rgb fur = hex(0xf6c28e);
      roundEars(cr, 44, 58, 16, fur, pink);
      part(cr, [](cairo_t* c2) { ellipsePath(c2, C, 146, 88, 86); }, fur, 60, 232);
      // One ellipse serves as head and body. The cream tummy and cheeks are cut to it, and the
      // same ellipse is stroked again afterwards, so its four numbers have to agree in all three
      // places.
      clipped(cr, [](cairo_t* c2) { ellipsePath(c2, C, 146, 88, 86); }, [&] {
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 196, 70, 60); ellipsePath(c2, C - 50, 140, 30, 24); ellipsePath(c2, C + 50, 140, 30, 24); }, cream);
      });
      strokeShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 146, 88, 86); }, lineFor(fur), kLw);
      face(cr, C, 116, 1, 24);
      flat(cr, [](cairo_t* c2) { cairo_save(c2); cairo_translate(c2, C, 186); cairo_rotate(c2, 0.3); ellipsePath(c2, 0, 0, 14, 24); cairo_restore(c2); }, hex(0x9a8a7a));
      fillShape(cr, [](cairo_t* c2) { cairo_save(c2); cairo_translate(c2, C, 186); cairo_rotate(c2, 0.3); ellipsePath(c2, 0, 2, 6, 16); cairo_restore(c2); }, hex(0xe8dcc8));
      // The paws come after the seed and overlap its sides, which is what makes it look held.
      symmetric(cr, C, [&] { oval(cr, C - 18, 196, 12, 10, fur); });
      break;
    }
    case 10: {  // owl: ear tufts, big eye discs, feathered belly
      Rgb feathers = hex(0xc8a8e4), belly = hex(0xf2e8ff), gold = hex(0xffc870);
      part(cr, [](cairo_t* c2) {
        cairo_move_to(c2, C - 64, 52); cairo_line_to(c2, C - 30, 70); cairo_line_to(c2, C + 30, 70); cairo_line_to(c2, C + 64, 52);
        cairo_curve_to(c2, C + 96, 110, C + 96, 236, C, 236);
        cairo_curve_to(c2, C - 96, 236, C - 96, 110, C - 64, 52);
        cairo_close_path(c2);
      }, feathers, 52, 236);
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 180, 48, 48); }, belly);
      // Odd rows move right by 11, half the column spacing of 22, so the marks interleave; the -5
      // keeps the rows together roughly centred. Row 0 puts them at C - 27, C - 5 and C + 17, row
      // 1 at C - 16, C + 6 and C + 28.
      for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k)
          strokeShape(cr, [=](cairo_t* c2) { double x = C + k * 22 + (row % 2) * 11 - 5, y = 164 + row * 18; cairo_move_to(c2, x - 6, y); cairo_line_to(c2, x, y + 6); cairo_line_to(c2, x + 6, y); }, darker(belly, 0.2), 2.5);
      symmetric(cr, C, [&] {
        part(cr, [](cairo_t* c2) { tubePath(c2, {C - 74, 130}, {C - 92, 160}, {C - 86, 196}, {C - 66, 210}, 20, 30, 8); }, darker(feathers, 0.08), 130, 210);
        flat(cr, [](cairo_t* c2) { ellipsePath(c2, C - 30, 112, 28, 28); }, kWhite);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 28, 114, 14, 15); }, figure::kLashes);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 33, 108, 5, 5); }, kWhite);
        strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 34, 236); cairo_line_to(c2, C - 30, 226); cairo_move_to(c2, C - 24, 236); cairo_line_to(c2, C - 24, 226); }, gold, 5);
      });
      flat(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 9, 130); cairo_line_to(c2, C + 9, 130); cairo_line_to(c2, C, 146); cairo_close_path(c2); }, gold);
      break;
    }
    default: {  // goldfish in a round bowl with pebbles and bubbles
      Rgb water = hex(0xbfe8ff), fish = hex(0xffa070);
      // With y pointing down, the arc leaves a gap at the top, which closing the path turns into a
      // flat opening at about y 63, some 49 to either side of C. The rim drawn later spans y 56 to
      // 70 and 54 to either side, so it covers that edge.
      auto bowl = [](cairo_t* c2) { cairo_arc(c2, C, 146, 96, -M_PI * 0.33, M_PI * 1.33); cairo_close_path(c2); };
      fillShape(cr, bowl, hex(0xeaf8ff), 0.85);
      clipped(cr, bowl, [&] {
        wash(cr, 0, 84, kPropSize, 160, lighter(water, 0.3), water);
        // Eight waves of 32 add up to 256, the full width of the canvas, so the surface meets the
        // glass on both sides wherever the clip cuts it.
        strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, 0, 86); for (int k = 0; k < 8; ++k) cairo_rel_curve_to(c2, 10, -8, 22, -8, 32, 0); }, kWhite, 4);
        // Nine pebbles 20 apart run from C - 80 to C + 80, at heights 236, 232 and 228 in turn.
        // The clip trims those that pass the curve of the glass.
        for (int k = 0; k < 9; ++k) oval(cr, C - 80 + k * 20, 236 - (k % 3) * 4, 14, 10, pastel(k * 3));
      });
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C + 36, 150); cairo_line_to(c2, C + 76, 124); cairo_curve_to(c2, C + 66, 150, C + 66, 150, C + 76, 178); cairo_close_path(c2); }, fish, 124, 178);
      oval(cr, C, 150, 46, 36, fish);
      flat(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 10, 116); cairo_curve_to(c2, C, 96, C + 20, 100, C + 26, 118); cairo_close_path(c2); }, fish);
      face(cr, C - 8, 146, 0.8, 16);
      // Bubbles grow and drift right as they rise: the first has radius 5 at y 110, the third
      // radius 9 at y 66.
      for (int k = 0; k < 3; ++k) strokeShape(cr, [k](cairo_t* c2) { cairo_arc(c2, C - 58 + k * 8, 110 - k * 22, 5 + k * 2, 0, 2 * M_PI); }, kWhite, 3);
      // The glass is outlined after the water, the pebbles and the fish, since the clipped
      // contents cover the inner half of this line. The rim follows, to lie over the line's flat
      // top.
      strokeShape(cr, bowl, hex(0x8ab8d8), kLw);
      flat(cr, [](cairo_t* c2) { roundRectPath(c2, C - 54, 56, 108, 14, 7); }, hex(0xdff4ff));
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 60, 130, 8, 30); }, kWhite, 0.7);
    }
  }
}

// A cut rectangle of colours stacked from top to bottom (cake layers).
void layers(cairo_t* cr, const Shape& side, const std::vector<Rgb>& bands, double y0, double y1) {
  clipped(cr, side, [&] {
    // Five bands from 130 to 226 are 19.2 tall each. Each is painted 1 taller than that so that no
    // seam shows between neighbours; the next band covers the extra, and the clip bounds the last
    // one.
    double h = (y1 - y0) / bands.size();
    for (std::size_t k = 0; k < bands.size(); ++k)
      wash(cr, 0, y0 + k * h, kPropSize, h + 1, lighter(bands[k], 0.1), bands[k]);
  });
}

void strawberryShape(cairo_t* cr, double x, double y, double s) {
  Rgb red = hex(0xff6a7a), leaf = hex(0x8ed27a);
  part(cr, [=](cairo_t* c2) {
    cairo_move_to(c2, x, y + 60 * s);
    cairo_curve_to(c2, x - 70 * s, y + 10 * s, x - 60 * s, y - 50 * s, x, y - 40 * s);
    cairo_curve_to(c2, x + 60 * s, y - 50 * s, x + 70 * s, y + 10 * s, x, y + 60 * s);
    cairo_close_path(c2);
  }, red, y - 50 * s, y + 60 * s);
  // Nine seeds form a grid of three columns 26 * s apart and three rows 24 * s apart. The middle
  // row alone is shifted right, by 10 * s, because k / 3 % 2 is 1 just for k 3 to 5.
  for (int k = 0; k < 9; ++k)
    fillShape(cr, [=](cairo_t* c2) { ellipsePath(c2, x + ((k % 3) - 1) * 26 * s + (k / 3 % 2) * 10 * s, y - 18 * s + (k / 3) * 24 * s, 2.5 * s, 4 * s); }, hex(0xfff3c4));
  part(cr, [=](cairo_t* c2) { starPath(c2, x, y - 42 * s, 30 * s, 11 * s, 5, M_PI); }, leaf, y - 70 * s, y - 20 * s);
}

void drawFood(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  const Rgb cream = hex(0xfffaf2), dough = hex(0xf2c07e), pinkIcing = hex(0xffa8c8);
  switch (i) {
    case 0: {  // slice of layer cake with a strawberry on top
      // The three faces of the slice share corners: side and back meet along x 176 from y 150 to
      // 226, and the top joins both at (176, 150). Moving a corner means changing it in each path
      // that uses it.
      auto side = [](cairo_t* c2) { cairo_move_to(c2, 30, 120); cairo_line_to(c2, 176, 150); cairo_line_to(c2, 176, 226); cairo_line_to(c2, 30, 200); cairo_close_path(c2); };
      auto back = [](cairo_t* c2) { cairo_move_to(c2, 176, 150); cairo_line_to(c2, 226, 96); cairo_line_to(c2, 226, 170); cairo_line_to(c2, 176, 226); cairo_close_path(c2); };
      part(cr, back, hex(0xffe6c0), 96, 226);
      fillShape(cr, side, kWhite);
      layers(cr, side, {hex(0xffe6c0), hex(0xff9db5), hex(0xffe6c0), cream, hex(0xffe6c0)}, 130, 226);
      strokeShape(cr, side, lineFor(hex(0xffe6c0)), kLw);
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, 30, 120); cairo_line_to(c2, 170, 70); cairo_line_to(c2, 226, 96); cairo_line_to(c2, 176, 150); cairo_close_path(c2); }, cream, 70, 150);
      fluffy(cr, {{66, 112, 14, 10}, {96, 102, 14, 10}, {126, 92, 14, 10}, {156, 82, 14, 10}}, cream);
      strawberryShape(cr, 150, 70, 0.45);
      face(cr, 104, 186, 0.9);
      break;
    }
    case 1: {  // pink-iced donut with sprinkles
      // Both ellipses turn the same way, so the winding rule would fill the hole; even-odd leaves
      // it open. The rule is set inside the path function so that it is in force when the path is
      // filled.
      auto ring = [](cairo_t* c2) { cairo_set_fill_rule(c2, CAIRO_FILL_RULE_EVEN_ODD); ellipsePath(c2, C, 134, 100, 84); ellipsePath(c2, C, 126, 28, 20); };
      part(cr, ring, dough, 50, 218);
      auto icing = [](cairo_t* c2) {
        cairo_set_fill_rule(c2, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_move_to(c2, C - 90, 120);
        cairo_curve_to(c2, C - 90, 40, C + 90, 40, C + 90, 120);
        // Six drips, each 30 wide, bring the edge back from C + 90 to C - 90. Their control points
        // alternate between y 150 and 168, which makes every second drip longer.
        for (int k = 0; k < 6; ++k) {
          double x = C + 90 - k * 30;
          cairo_curve_to(c2, x - 4, 150 + (k % 2) * 18, x - 26, 150 + (k % 2) * 18, x - 30, 130);
        }
        cairo_close_path(c2);
        ellipsePath(c2, C, 124, 36, 26);
      };
      part(cr, icing, pinkIcing, 44, 170);
      // The fill rule is state of the context and not part of a path, so this puts cairo's default
      // back for the shapes that follow.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      Dice d(21);
      for (int k = 0; k < 16; ++k) {
        double a = d.range(0, 2 * M_PI), r = d.range(46, 76), x = C + r * std::cos(a), y = 116 + r * 0.75 * std::sin(a);
        // Sprinkles low on the ring would miss the icing: straight down with r 60, y is 116 + 45 =
        // 161, and that one is dropped. Up to 16 are therefore drawn. The skip comes after both
        // dice calls, so it does not disturb the positions of later sprinkles.
        if (y > 146) continue;
        strokeShape(cr, [=](cairo_t* c2) { cairo_move_to(c2, x - 5 * std::cos(a * 3), y - 5 * std::sin(a * 3)); cairo_line_to(c2, x + 5 * std::cos(a * 3), y + 5 * std::sin(a * 3)); }, pastel(k), 5);
      }
      face(cr, C, 176, 0.8, 30);
      break;
    }
    case 2: {  // two-scoop ice cream in a waffle cone with a cherry
      auto cone = [](cairo_t* c2) { cairo_move_to(c2, C - 52, 130); cairo_line_to(c2, C + 52, 130); cairo_line_to(c2, C, 244); cairo_close_path(c2); };
      part(cr, cone, dough, 130, 244);
      // The crossing lines start above the cone and end below its tip, leaving the clip to cut
      // them to shape. They also run over the cone's outline, which is why it is stroked again
      // below.
      clipped(cr, cone, [&] {
        for (int k = -4; k <= 4; ++k)
          strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, C + k * 24 - 60, 120); cairo_line_to(c2, C + k * 24 + 60, 250); cairo_move_to(c2, C + k * 24 + 60, 120); cairo_line_to(c2, C + k * 24 - 60, 250); }, darker(dough, 0.15), 2.5);
      });
      strokeShape(cr, cone, lineFor(dough), kLw);
      fluffy(cr, {{C, 116, 60, 40}, {C - 46, 132, 18, 14}, {C - 10, 140, 20, 14}, {C + 30, 138, 20, 14}}, hex(0xb8ecd0));
      fluffy(cr, {{C, 70, 48, 40}, {C - 34, 92, 16, 12}, {C + 30, 94, 16, 12}}, pinkIcing);
      oval(cr, C + 6, 28, 14, 14, hex(0xff5a70));
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C + 8, 16); cairo_curve_to(c2, C + 10, 6, C + 18, 2, C + 26, 2); }, hex(0x7a9a5a), 3);
      face(cr, C, 112, 0.8);
      break;
    }
    case 3: {  // onigiri wrapped in nori
      auto rice = [](cairo_t* c2) {
        cairo_move_to(c2, C, 36);
        cairo_curve_to(c2, C + 40, 36, C + 112, 170, C + 96, 206);
        cairo_curve_to(c2, C + 84, 232, C - 84, 232, C - 96, 206);
        cairo_curve_to(c2, C - 112, 170, C - 40, 36, C, 36);
        cairo_close_path(c2);
      };
      part(cr, rice, cream, 36, 230);
      // The nori reaches y 244 while the rice ends at about 225, so the clip gives its lower edge
      // the curve of the rice. The stroke after it repairs the outline there.
      clipped(cr, rice, [&] { flat(cr, [](cairo_t* c2) { roundRectPath(c2, C - 40, 164, 80, 80, 8); }, hex(0x3e5a4a)); });
      strokeShape(cr, rice, lineFor(cream), kLw);
      face(cr, C, 124, 1);
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 4, 82, 8, 6); ellipsePath(c2, C + 34, 100, 6, 5); }, hex(0xffc8d4), 0.7);
      break;
    }
    case 4:  // strawberry
      // The shape that tops the cake at 0.45 fills the canvas at 1.5: its tip falls at 130 + 90 =
      // 220.
      strawberryShape(cr, C, 130, 1.5);
      face(cr, C, 136, 1);
      break;
    case 5: {  // burger: sesame bun, lettuce, cheese, patty
      Rgb bun = hex(0xf2b46e);
      // The layers are stacked from the bottom bun upwards, each one overlapping the one below, so
      // a later layer hides the upper edge of the filling beneath it.
      part(cr, [](cairo_t* c2) { roundRectPath(c2, C - 92, 184, 184, 40, 18); }, bun, 184, 224);
      part(cr, [](cairo_t* c2) { roundRectPath(c2, C - 98, 156, 196, 34, 16); }, hex(0x9a6a50), 156, 190);
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 100, 146); cairo_line_to(c2, C + 100, 146); cairo_line_to(c2, C + 70, 176); cairo_line_to(c2, C + 40, 160); cairo_line_to(c2, C - 10, 180); cairo_line_to(c2, C - 40, 160); cairo_line_to(c2, C - 100, 160); cairo_close_path(c2); }, hex(0xffd86a), 146, 180);
      // Eight waves of 26 add up to 208, which takes the frilly edge from C - 104 exactly to C +
      // 104, where the straight sides begin. Changing the number of waves or their width means
      // changing that corner too.
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 104, 140); for (int k = 0; k < 8; ++k) cairo_rel_curve_to(c2, 8, 16, 18, 16, 26, 0); cairo_line_to(c2, C + 104, 132); cairo_line_to(c2, C - 104, 132); cairo_close_path(c2); }, hex(0xa8e08a), 130, 156);
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 100, 140); cairo_curve_to(c2, C - 100, 40, C + 100, 40, C + 100, 140); cairo_close_path(c2); }, bun, 60, 140);
      // The term in k - 3 lowers the seeds towards the sides to follow the dome, and odd ones drop
      // by a further 14. Seed 2 is at y 82, seed 0 at 90 and seed 1 at 100.
      for (int k = 0; k < 7; ++k)
        fillShape(cr, [k](cairo_t* c2) { ellipsePath(c2, C - 60 + k * 20, 78 + (k % 2) * 14 + std::abs(k - 3) * 4, 3.5, 5.5); }, hex(0xfff6e0));
      face(cr, C, 110, 0.85, 22);
      break;
    }
    case 6: {  // boba milk tea with a domed lid and a wide straw
      Rgb tea = hex(0xe8c8a8), cup = hex(0xf4fbff);
      // The same line stroked 20 wide and then 13 wide leaves a border of 3.5 on each side. The
      // wand, the lollipop stick and the lamp stem are outlined like this too. The straw's lower
      // end is hidden by the lid drawn later.
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C + 16, 60); cairo_line_to(c2, C + 40, 6); }, lineFor(hex(0xff9db5)), 20);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C + 16, 60); cairo_line_to(c2, C + 40, 6); }, hex(0xff9db5), 13);
      auto body = [](cairo_t* c2) { cairo_move_to(c2, C - 66, 82); cairo_line_to(c2, C + 66, 82); cairo_line_to(c2, C + 52, 240); cairo_line_to(c2, C - 52, 240); cairo_close_path(c2); };
      fillShape(cr, body, cup);
      clipped(cr, body, [&] {
        wash(cr, 0, 100, kPropSize, 150, lighter(tea, 0.2), tea);
        // Pearls fill rows of six from the bottom, at y 226, 210 and 194, with the middle row
        // shifted by 9, half their spacing. The last row gets the remaining two, and the clip
        // trims pearls that pass the cup's wall.
        for (int k = 0; k < 14; ++k) fillShape(cr, [k](cairo_t* c2) { ellipsePath(c2, C - 46 + (k % 6) * 18 + (k / 6 % 2) * 9, 226 - (k / 6) * 16, 8, 8); }, hex(0x5a3a3a));
        fillShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, C - 48, 96, 12, 130); }, kWhite, 0.45);
      });
      strokeShape(cr, body, hex(0x9a8a9a), kLw);
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 72, 86); cairo_curve_to(c2, C - 70, 36, C + 70, 36, C + 72, 86); cairo_close_path(c2); }, hex(0xfff8fc), 40, 86);
      flat(cr, [](cairo_t* c2) { roundRectPath(c2, C - 76, 80, 152, 12, 6); }, hex(0xffd0e0));
      face(cr, C, 150, 0.9);
      break;
    }
    case 7: {  // cupcake: pleated wrapper, swirled frosting and a cherry
      Rgb wrap = hex(0x9ed4ff);
      auto wrapper = [](cairo_t* c2) { cairo_move_to(c2, C - 66, 146); cairo_line_to(c2, C + 66, 146); cairo_line_to(c2, C + 48, 234); cairo_line_to(c2, C - 48, 234); cairo_close_path(c2); };
      part(cr, wrapper, wrap, 146, 234);
      // Pleats are 24 apart at the top and 18 at the bottom, which follows the wrapper as it
      // narrows from 66 to 48 on either side of C.
      for (int k = -2; k <= 2; ++k)
        strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, C + k * 24, 150); cairo_line_to(c2, C + k * 18, 230); }, darker(wrap, 0.15), 3);
      fluffy(cr, {{C, 138, 74, 26}, {C, 106, 58, 24}, {C, 78, 40, 20}, {C + 4, 56, 20, 14}}, hex(0xfff0f6));
      oval(cr, C + 4, 36, 15, 15, hex(0xff5a70));
      Dice d(8);
      for (int k = 0; k < 10; ++k) {
        double x = d.range(C - 50, C + 50), y = d.range(76, 140);
        fillShape(cr, [=](cairo_t* c2) { ellipsePath(c2, x, y, 3.5, 3.5); }, pastel(k));
      }
      face(cr, C, 184, 0.8);
      break;
    }
    case 8: {  // pizza slice with pepperoni and a cheese drip
      auto slice = [](cairo_t* c2) { cairo_move_to(c2, 36, 60); cairo_curve_to(c2, 110, 30, 160, 36, 220, 70); cairo_line_to(c2, 118, 236); cairo_close_path(c2); };
      part(cr, slice, hex(0xffde7a), 40, 236);
      clipped(cr, slice, [&] {
        fillShape(cr, [](cairo_t* c2) { cairo_move_to(c2, 150, 150); cairo_curve_to(c2, 150, 190, 138, 200, 134, 170); cairo_close_path(c2); }, hex(0xfff0b0));
      });
      part(cr, [](cairo_t* c2) { tubePath(c2, {30, 66}, {100, 28}, {160, 32}, {226, 72}, 26, 30, 26); }, hex(0xe8a868), 30, 90);
      // The first element names std::pair, so the others can be plain braces. The lambda copies x
      // and y under new captures because capturing a structured binding directly is not allowed
      // before C++20.
      for (auto [x, y] : {std::pair{88.0, 100.0}, {160.0, 104.0}, {118.0, 164.0}})
        part(cr, [x = x, y = y](cairo_t* c2) { ellipsePath(c2, x, y, 17, 15); }, hex(0xf0707a), y - 15, y + 15);
      face(cr, 128, 130, 0.8);
      break;
    }
    case 9: {  // apple with a leaf
      Rgb red = hex(0xff7a84);
      // The outline begins and ends in the dip at (C, 70), where the stalk goes in. As with the
      // penguin's front, the left curves mirror the right ones and need to change with them.
      part(cr, [](cairo_t* c2) {
        cairo_move_to(c2, C, 70);
        cairo_curve_to(c2, C + 50, 40, C + 110, 70, C + 100, 140);
        cairo_curve_to(c2, C + 92, 210, C + 40, 240, C, 220);
        cairo_curve_to(c2, C - 40, 240, C - 92, 210, C - 100, 140);
        cairo_curve_to(c2, C - 110, 70, C - 50, 40, C, 70);
        cairo_close_path(c2);
      }, red, 50, 232);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 74); cairo_curve_to(c2, C, 50, C + 4, 36, C + 12, 26); }, hex(0x8a5a40), 7);
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C + 8, 44); cairo_curve_to(c2, C + 30, 16, C + 60, 20, C + 70, 30); cairo_curve_to(c2, C + 54, 50, C + 30, 56, C + 8, 44); cairo_close_path(c2); }, hex(0x9ed88a), 18, 56);
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 56, 100, 12, 20); }, kWhite, 0.6);
      face(cr, C, 142, 1);
      break;
    }
    case 10: {  // chocolate-chip cookie with a bite taken out
      Rgb cookie = hex(0xe8b47a);
      // Under the even-odd rule the overlap of the two circles is left empty, which makes the bite
      // and gives it an outline of its own.
      auto disc = [](cairo_t* c2) {
        cairo_set_fill_rule(c2, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_arc(c2, C, C, 100, 0, 2 * M_PI);
        cairo_new_sub_path(c2);
        cairo_arc(c2, C + 96, C - 70, 40, 0, 2 * M_PI);
      };
      // The part of the bite's circle outside the cookie would be filled as well, for example its
      // centre, about 119 from C. The clip removes what lies beyond radius 106, which still leaves
      // room for the outline around radius 100.
      clipped(cr, [](cairo_t* c2) { cairo_arc(c2, C, C, 106, 0, 2 * M_PI); }, [&] { part(cr, disc, cookie, 28, 228); });
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      const double chips[][2] = {{C - 60, C - 40}, {C - 20, C - 70}, {C + 40, C - 20}, {C + 66, C + 36}, {C - 70, C + 30}, {C + 10, C + 70}, {C - 30, C + 62}};
      for (const auto& p : chips) flat(cr, [&](cairo_t* c2) { ellipsePath(c2, p[0], p[1], 10, 8); }, hex(0x7a4a3a), 2);
      face(cr, C, C, 1);
      break;
    }
    default: {  // swirl lollipop with a bow on its stick
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 150); cairo_line_to(c2, C, 250); }, hex(0xd8c8c8), 12);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 150); cairo_line_to(c2, C, 250); }, kWhite, 7);
      oval(cr, C, 92, 76, 76, hex(0xfff0f6));
      strokeShape(cr, [](cairo_t* c2) {
        // Three turns grow the radius to 6 * M_PI * 3.8, about 71.6, inside the disc of 76. Turns
        // lie about 24 apart, so a stroke 12 wide leaves equal stripes of pink and white. On an
        // empty path the first cairo_line_to acts as a move.
        for (double t = 0; t < 6 * M_PI; t += 0.1) cairo_line_to(c2, C + t * 3.8 * std::cos(t), 92 + t * 3.8 * std::sin(t));
      }, hex(0xff8fb0), 12);
      // The spiral's stroke reaches just past the disc's edge at its outer end, so the edge is
      // drawn again on top.
      strokeShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 92, 76, 76); }, lineFor(hex(0xff8fb0)), kLw);
      symmetric(cr, C, [&] { part(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 180); cairo_line_to(c2, C - 40, 160); cairo_line_to(c2, C - 40, 200); cairo_close_path(c2); }, hex(0x9ed4ff), 160, 200); });
      oval(cr, C, 180, 10, 10, hex(0x9ed4ff));
    }
  }
}

// A flowerpot whose rim is at y, w wide at the rim.
void pot(cairo_t* cr, double y, double w, double h, Rgb clay) {
  // The wall is inset by 8 at the rim and 22 at the foot: for w 150 it narrows from 67 to 53 on
  // either side of C. The rim comes second because it starts 10 above y and overlaps the wall.
  part(cr, [=](cairo_t* c2) { cairo_move_to(c2, C - w / 2 + 8, y); cairo_line_to(c2, C + w / 2 - 8, y); cairo_line_to(c2, C + w / 2 - 22, y + h); cairo_line_to(c2, C - w / 2 + 22, y + h); cairo_close_path(c2); }, clay, y, y + h);
  part(cr, [=](cairo_t* c2) { roundRectPath(c2, C - w / 2, y - 10, w, 24, 8); }, lighter(clay, 0.1), y - 10, y + 14);
}

// As with the animals, the default is reached at index 11, the sign post.
void drawExtra(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  const Rgb gold = hex(0xffd86a), pink = hex(0xff9db5), blue = hex(0x9ed4ff), wood = hex(0xe8b888);
  switch (i) {
    case 0: {  // star wand with ribbons and sparkles
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, 70, 236); cairo_line_to(c2, 140, 110); }, lineFor(pink), 16);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, 70, 236); cairo_line_to(c2, 140, 110); }, hex(0xfff0f6), 9);
      // The ribbons share their start behind the star and part to end at x 70 and 180. Starting
      // each sum from a double matters: an int computed from k may not be narrowed to double
      // inside braces.
      for (int k = 0; k < 2; ++k)
        part(cr, [k](cairo_t* c2) { tubePath(c2, {140, 112}, {110.0 + k * 40, 150}, {90.0 + k * 80, 140}, {70.0 + k * 110, 180}, 10, 14, 4); }, k ? blue : pink, 110, 180);
      part(cr, [](cairo_t* c2) { starPath(c2, 150, 82, 70, 32, 5, 0.2); }, gold, 12, 150);
      face(cr, 150, 84, 0.7);
      sparkle(cr, 44, 60, 16, gold);
      sparkle(cr, 228, 160, 12, pink);
      sparkle(cr, 220, 28, 9, blue);
      break;
    }
    case 1:  // round balloon with a knot and a curly string
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 190); cairo_curve_to(c2, C + 24, 210, C - 24, 226, C + 4, 252); }, hex(0x9a8a9a), 3);
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 8, 194); cairo_line_to(c2, C + 8, 194); cairo_line_to(c2, C, 182); cairo_close_path(c2); }, pink, 180, 194);
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 184); cairo_curve_to(c2, C - 110, 150, C - 90, 10, C, 10); cairo_curve_to(c2, C + 90, 10, C + 110, 150, C, 184); cairo_close_path(c2); }, pink, 10, 184);
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 36, 60, 12, 24); }, kWhite, 0.75);
      break;
    case 2: {  // pot of daisies and tulips
      Rgb stem = hex(0x8ed27a);
      // Each stem is a fan line from (C, 160). An angle of 0.5 ends near (C + 67, 63), which is
      // why the side flowers are centred at 67 from C and y 66. Moving one means recomputing the
      // other.
      for (double a : {-0.5, 0.0, 0.5})
        strokeShape(cr, [a](cairo_t* c2) { cairo_move_to(c2, C, 160); cairo_line_to(c2, C + 140 * std::sin(a), 160 - 110 * std::cos(a)); }, lineFor(stem), 7);
      part(cr, [](cairo_t* c2) { ellipsePath(c2, C - 36, 130, 26, 12); ellipsePath(c2, C + 36, 120, 26, 12); }, stem, 110, 140);
      flower(cr, C - 67, 66, 36, lighter(pink, 0.2), 3);
      flower(cr, C + 67, 66, 36, lighter(blue, 0.2), 3);
      part(cr, [](cairo_t* c2) { cairo_move_to(c2, C - 26, 34); cairo_line_to(c2, C - 14, 56); cairo_line_to(c2, C, 30); cairo_line_to(c2, C + 14, 56); cairo_line_to(c2, C + 26, 34); cairo_curve_to(c2, C + 30, 84, C - 30, 84, C - 26, 34); cairo_close_path(c2); }, hex(0xffd86a), 30, 80);
      // The pot comes after the stems, and its rim from y 150 to 174 hides the point where they
      // meet.
      pot(cr, 160, 150, 80, hex(0xf0a080));
      face(cr, C, 196, 0.8);
      break;
    }
    case 3: {  // gift box: lid, ribbon cross and a bow
      Rgb box = hex(0xc9b3ff), ribbon = pink;
      part(cr, [](cairo_t* c2) { roundRectPath(c2, C - 82, 110, 164, 126, 10); }, box, 110, 236);
      part(cr, [](cairo_t* c2) { roundRectPath(c2, C - 94, 86, 188, 36, 10); }, lighter(box, 0.15), 86, 122);
      flat(cr, [](cairo_t* c2) { cairo_rectangle(c2, C - 14, 86, 28, 150); }, ribbon, 3);
      symmetric(cr, C, [&] { part(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 80); cairo_curve_to(c2, C - 30, 30, C - 80, 50, C - 64, 80); cairo_curve_to(c2, C - 50, 96, C - 20, 92, C, 80); cairo_close_path(c2); }, ribbon, 40, 96); });
      oval(cr, C, 80, 14, 12, ribbon);
      // The wide gap puts the eyes 36 from C, clear of the ribbon, which covers 14 to either side.
      face(cr, C, 168, 0.9, 40);
      break;
    }
    case 4: {  // storybook with a heart on its cover
      Rgb cover = hex(0x9ed4ff);
      // The pages reach x 220 and y 236 while the cover drawn over them stops at 206 and 230, so a
      // strip of paper shows at the right and below. The page lines at x 214 fall inside that
      // strip.
      part(cr, [](cairo_t* c2) { roundRectPath(c2, 60, 46, 160, 190, 12); }, hex(0xfff8ee), 46, 236);
      for (int k = 0; k < 3; ++k) strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, 214, 60 + k * 6); cairo_line_to(c2, 214, 220 + k * 4); }, hex(0xe0d0c0), 2);
      part(cr, [](cairo_t* c2) { roundRectPath(c2, 40, 36, 166, 194, 14); }, cover, 36, 230);
      fillShape(cr, [](cairo_t* c2) { cairo_rectangle(c2, 40, 46, 22, 174); }, darker(cover, 0.12));
      flat(cr, [](cairo_t* c2) { roundRectPath(c2, 84, 70, 100, 120, 10); }, hex(0xfff8ee), 3);
      part(cr, [](cairo_t* c2) { heartPath(c2, 134, 130, 32); }, pink, 100, 160);
      sparkle(cr, 106, 86, 8, gold);
      break;
    }
    case 5: {  // teddy bear sitting with a bow tie and a stitched tummy patch
      Rgb fur = hex(0xe8b888), paw = hex(0xfff0dc);
      symmetric(cr, C, [&] {
        oval(cr, C - 48, 214, 30, 22, fur);
        fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C - 52, 218, 15, 12); }, paw);
      });
      oval(cr, C, 178, 58, 52, fur);
      // The arms go over the body but before the head, and the bow tie comes last of all because
      // it lies across the chin, which ends at y 148.
      symmetric(cr, C, [&] { part(cr, [](cairo_t* c2) { tubePath(c2, {C - 46, 150}, {C - 74, 164}, {C - 80, 186}, {C - 70, 200}, 28, 26, 24); }, fur, 150, 206); });
      flat(cr, [](cairo_t* c2) { ellipsePath(c2, C, 186, 26, 22); }, paw, 2.5);
      // The temporary array lives until the end of this call, and that is long enough because
      // cairo copies the dash lengths.
      cairo_set_dash(cr, std::array<double, 2>{5, 4}.data(), 2, 0);
      strokeShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 186, 19, 15); }, lineFor(paw), 2);
      // The dash stays in the context until it is cleared. Left in place, it could break up the
      // outlines of the head and ears drawn next.
      cairo_set_dash(cr, nullptr, 0, 0);
      roundEars(cr, 50, 44, 22, fur, paw);
      oval(cr, C, 92, 66, 56, fur);
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 112, 24, 17); }, paw);
      face(cr, C, 88, 0.9, 24);
      nose(cr, C, 106, 0.9, hex(0x5a4048));
      symmetric(cr, C, [&] { part(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 144); cairo_line_to(c2, C - 26, 132); cairo_line_to(c2, C - 26, 158); cairo_close_path(c2); }, hex(0xff8fa8), 132, 158); });
      break;
    }
    case 6: {  // table lamp glowing warm
      // The glow is painted first so that the lamp stands in front of it instead of being tinted
      // by it.
      glow(cr, C, 86, 120, hex(0xfff0b0), 0.7);
      part(cr, [](cairo_t* c2) { ellipsePath(c2, C, 226, 58, 16); }, wood, 210, 242);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 130); cairo_line_to(c2, C, 214); }, lineFor(wood), 14);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 130); cairo_line_to(c2, C, 214); }, wood, 8);
      part(cr, [](cairo_t* c2) {
        cairo_move_to(c2, C - 44, 30); cairo_line_to(c2, C + 44, 30); cairo_line_to(c2, C + 84, 136);
        // Six scallops of 28 lead back from C + 84 to C - 84, and closing the path then draws the
        // left slope up to (C - 44, 30).
        for (int k = 0; k < 6; ++k) cairo_rel_curve_to(c2, -8, 12, -20, 12, -28, 0);
        cairo_close_path(c2);
      }, hex(0xfff4b8), 30, 140);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C + 50, 136); cairo_line_to(c2, C + 50, 168); }, lineFor(gold), 3);
      oval(cr, C + 50, 172, 6, 6, pink);
      face(cr, C, 96, 0.8, 24);
      break;
    }
    case 7: {  // little guitar, tilted
      // The guitar is drawn upright in its own coordinates and placed by this transform. The last
      // call applies first: the point (C, C - 10) moves to the origin, is scaled and turned there,
      // and lands in the middle of the canvas. That is how the head can start at y -20 and still
      // be visible. The restore at the end keeps the tilt from reaching later drawing.
      cairo_save(cr);
      cairo_translate(cr, C, C);
      cairo_rotate(cr, 0.55);
      cairo_scale(cr, 0.86, 0.86);
      cairo_translate(cr, -C, -C + 10);
      Rgb body = hex(0xffb070), neck = hex(0xb8845a);
      flat(cr, [](cairo_t* c2) { roundRectPath(c2, C - 12, -4, 24, 130, 6); }, neck, 3.5);
      for (int k = 0; k < 4; ++k) strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, C - 12, 20 + k * 24); cairo_line_to(c2, C + 12, 20 + k * 24); }, lighter(neck, 0.4), 2);
      flat(cr, [](cairo_t* c2) { roundRectPath(c2, C - 20, -20, 40, 28, 8); }, darker(neck, 0.1), 3.5);
      part(cr, [](cairo_t* c2) { ellipsePath(c2, C, 140, 50, 40); ellipsePath(c2, C, 196, 68, 54); }, body, 100, 250);
      strokeShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 140, 50, 40); }, lineFor(body), kLw);
      // Both outlines cross inside the waist. Filling the two ellipses again with radii 2 smaller
      // covers those inner lines and leaves the outer edge of the joined body.
      fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C, 140, 48, 38); ellipsePath(c2, C, 196, 66, 52); }, body);
      clipped(cr, [](cairo_t* c2) { ellipsePath(c2, C, 196, 66, 52); }, [&] { fillShape(cr, [](cairo_t* c2) { ellipsePath(c2, C + 30, 220, 60, 40); }, darker(body, 0.1), 0.5); });
      flat(cr, [](cairo_t* c2) { ellipsePath(c2, C, 168, 18, 18); }, hex(0x6a4a40), 3);
      flat(cr, [](cairo_t* c2) { roundRectPath(c2, C - 26, 204, 52, 12, 4); }, neck, 3);
      // The strings come last because they run over the frets, the sound hole and the bridge, from
      // y 0 to 208.
      for (int k = -1; k <= 1; ++k) strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, C + k * 6, 0); cairo_line_to(c2, C + k * 6, 208); }, hex(0xfff6e0), 1.5);
      cairo_restore(cr);
      break;
    }
    case 8:  // open umbrella with a hooked handle
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 60); cairo_line_to(c2, C, 214); cairo_arc_negative(c2, C - 20, 214, 20, 0, M_PI); }, lineFor(wood), 13);
      strokeShape(cr, [](cairo_t* c2) { cairo_move_to(c2, C, 60); cairo_line_to(c2, C, 214); cairo_arc_negative(c2, C - 20, 214, 20, 0, M_PI); }, wood, 7);
      umbrellaCanopy(cr, C, 26, 130, 112, hex(0xc9b3ff), kWhite, lineFor(hex(0xc9b3ff)), kLw);
      oval(cr, C, 26, 8, 8, gold);
      break;
    case 9: {  // tasselled cushion with a little crown on it
      Rgb cushion = hex(0xff9db5);
      // The tassels go before the cushion, whose corner then covers their inner side.
      symmetric(cr, C, [&] { fluffy(cr, {{C - 104, 224, 10, 14}}, gold); });
      part(cr, [](cairo_t* c2) {
        cairo_move_to(c2, C - 100, 130);
        cairo_curve_to(c2, C - 40, 116, C + 40, 116, C + 100, 130);
        cairo_curve_to(c2, C + 110, 170, C + 110, 190, C + 100, 220);
        cairo_curve_to(c2, C + 40, 234, C - 40, 234, C - 100, 220);
        cairo_curve_to(c2, C - 110, 190, C - 110, 170, C - 100, 130);
        cairo_close_path(c2);
      }, cushion, 116, 234);
      flat(cr, [](cairo_t* c2) { ellipsePath(c2, C, 176, 8, 8); }, darker(cushion, 0.1), 2.5);
      part(cr, [](cairo_t* c2) {
        cairo_move_to(c2, C - 60, 140); cairo_line_to(c2, C - 70, 60); cairo_line_to(c2, C - 34, 96); cairo_line_to(c2, C, 44);
        cairo_line_to(c2, C + 34, 96); cairo_line_to(c2, C + 70, 60); cairo_line_to(c2, C + 60, 140); cairo_close_path(c2);
      }, gold, 44, 140);
      flat(cr, [](cairo_t* c2) { roundRectPath(c2, C - 64, 124, 128, 20, 8); }, darker(gold, 0.05), 3);
      // Any nonzero k counts as true, so both outer gems are blue and the middle one is pink.
      for (int k = -1; k <= 1; ++k) flat(cr, [k](cairo_t* c2) { ellipsePath(c2, C + k * 36, 134, 7, 7); }, k ? blue : pink, 2);
      // The exact comparison is sound because the middle value is C itself, not a computed one.
      // Each pearl is centred 2 above its point of the crown, 42 for the peak at 44 and 58 for
      // those at 60.
      for (double x : {C - 70, C, C + 70}) oval(cr, x, x == C ? 42 : 58, 8, 8, kWhite);
      break;
    }
    case 10: {  // round cactus in a pot, with a flower
      Rgb cactus = hex(0xa8dca0);
      // The arms start at C - 40, inside the trunk that reaches C - 50, so the trunk drawn next
      // hides their roots.
      symmetric(cr, C, [&] { part(cr, [](cairo_t* c2) { tubePath(c2, {C - 40, 140}, {C - 80, 130}, {C - 80, 100}, {C - 74, 80}, 30, 30, 26); }, cactus, 76, 150); });
      // A corner radius of 50 is half the width of 100, which rounds the top into a half circle.
      // The lower end at y 180 disappears behind the pot's rim, which covers 160 to 184.
      part(cr, [](cairo_t* c2) { roundRectPath(c2, C - 50, 40, 100, 140, 50); }, cactus, 40, 180);
      for (int k = -1; k <= 1; ++k) strokeShape(cr, [k](cairo_t* c2) { cairo_move_to(c2, C + k * 24, 60); cairo_line_to(c2, C + k * 26, 150); }, darker(cactus, 0.1), 2.5);
      flower(cr, C + 14, 40, 22, pink, 2.5);
      face(cr, C, 108, 0.9);
      pot(cr, 170, 150, 70, hex(0xfff0dc));
      break;
    }
    default: {  // wooden sign post holding a heart
      Rgb heart = hex(0xff8fa8);
      part(cr, [](cairo_t* c2) { roundRectPath(c2, C - 10, 120, 20, 120, 6); }, wood, 120, 240);
      fluffy(cr, {{C - 30, 240, 26, 12}, {C + 24, 240, 30, 14}}, hex(0xa8dca0));
      // The heart covers the top of the post. The white line below repeats it from the same point
      // at size 76, which sets it inside the edge.
      part(cr, [](cairo_t* c2) { heartPath(c2, C, 100, 100); }, heart, 10, 190);
      strokeShape(cr, [](cairo_t* c2) { heartPath(c2, C, 100, 76); }, kWhite, 3);
      face(cr, C, 94, 1, 26);
      sparkle(cr, 34, 40, 12, gold);
      sparkle(cr, 224, 60, 10, kWhite);
    }
  }
}

void drawTextFrame(int i, Canvas& c) {
  cairo_t* cr = c.cr();
  // Even indices get a pale tint of their cloth colour and odd ones plain white, but the outline
  // is taken from the cloth colour in both cases.
  Rgb fill = i % 2 ? hex(0xffffff) : lighter(cloth(i * 5), 0.6), line = lineFor(cloth(i * 5));
  // Its own canvas's size, not the target's: the bubble is also drawn scaled
  // onto other canvases (the category button's picture).
  const double w = kTextFrameW, h = kTextFrameH;
  // With six frames in the set this equals i. Further indices would repeat the shapes in other
  // colours.
  const int kind = i % 6;
  auto body = [&](cairo_t* c2) {
    switch (kind) {
      // The box ends at h - 54; the space below it is left for the tail, whose tip is at h - 12.
      case 0: roundRectPath(c2, 16, 16, w - 32, h - 70, 50); break;
      case 1:  // thought bubble: a cloud trailing two puffs instead of a tail
        // Seven lobes spread evenly over w - 160 lie alternately 40 below and 40 above the middle,
        // and the large ellipse after them fills the space between.
        for (int k = 0; k < 7; ++k) ellipsePath(c2, 80 + k * (w - 160) / 6, (h - 60) / 2 + (k % 2 ? -40 : 40), 70, 62);
        ellipsePath(c2, w / 2, (h - 60) / 2, w / 2 - 70, (h - 60) / 2 - 30);
        ellipsePath(c2, w * 0.2, h - 40, 20, 16);
        ellipsePath(c2, w * 0.12, h - 16, 11, 9);
        break;
      case 2: ellipsePath(c2, w / 2, (h - 50) / 2, w / 2 - 16, (h - 50) / 2 - 10); break;
      case 3: {  // a burst as wide and as tall as the bubble's room
        const double rx = w / 2 - 12, ry = (h - 50) / 2 - 10;
        cairo_save(c2);
        cairo_translate(c2, w / 2, (h - 50) / 2);
        // The star is built round with radius rx and then squeezed, so a point at height rx above
        // the middle ends up at ry.
        cairo_scale(c2, 1, ry / rx);
        starPath(c2, 0, 0, rx, rx * 0.8, 14);
        cairo_restore(c2);  // the path keeps its shape; strokes stay even
        break;
      }
      case 4:
        // Made like the thought bubble, with eight lobes and a wider swing of 50, but this one
        // keeps the ordinary tail.
        for (int k = 0; k < 8; ++k) ellipsePath(c2, 70 + k * (w - 140) / 7, (h - 50) / 2 + (k % 2 ? -50 : 50), 66, 60);
        ellipsePath(c2, w / 2, (h - 50) / 2, w / 2 - 60, (h - 50) / 2 - 30);
        break;
      default:  // banner with notched ends
        // Both notches are at half the banner's height: (h - 50) / 2 lies midway between its edges
        // at 20 and h - 70.
        cairo_move_to(c2, 16, 20); cairo_line_to(c2, w - 16, 20); cairo_line_to(c2, w - 70, (h - 50) / 2);
        cairo_line_to(c2, w - 16, h - 70); cairo_line_to(c2, 16, h - 70); cairo_line_to(c2, 70, (h - 50) / 2);
        cairo_close_path(c2);
    }
  };
  // The tail's root reaches well inside every outline, so the body's fill
  // covers the tail's own edge there.
  auto tail = [&](cairo_t* c2) {
    // The thought bubble adds its trailing puffs in body, so the tail stays an empty path here and
    // filling it later paints nothing.
    if (kind == 1) return;
    cairo_move_to(c2, w * 0.3, h - 110); cairo_line_to(c2, w * 0.22, h - 12); cairo_line_to(c2, w * 0.42, h - 108);
    cairo_close_path(c2);
  };
  auto outline = [&](cairo_t* c2) {
    body(c2);
    cairo_new_sub_path(c2);
    tail(c2);
  };
  // Outline first, then each shape filled on its own (overlapping shapes of
  // opposite turning would cancel in one winding fill and show the lines).
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_push_group(cr);
  // The stroke lies half inside each edge, so the two fills cover its inner 6 and leave 6 visible
  // around the joined outline, with no line where the tail enters the bubble.
  strokeShape(cr, outline, line, 12);
  fillShape(cr, body, fill);
  fillShape(cr, tail, fill);
  // This makes the finished group the source and releases it, so there is no pattern to destroy
  // afterwards.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

}  // namespace

// Each count has to match what its function can tell apart: indices 0 to 11 for the first three,
// the last through their default, and 0 to 5 for the bubbles. The bubbles are registered at the
// same size constants that drawTextFrame lays them out with.
void drawProps(SpriteWriter& out) {
  out.addSet("Sprites/animal", "animal", 12, kPropSize, kPropSize, drawAnimal);
  out.addSet("Sprites/comida", "comida", 12, kPropSize, kPropSize, drawFood);
  out.addSet("Sprites/extra", "extra", 12, kPropSize, kPropSize, drawExtra);
  out.addSet("Sprites/texto", "texto", 6, kTextFrameW, kTextFrameH, drawTextFrame);
}

}  // namespace quilmera::art
