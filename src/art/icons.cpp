// Interface pictures: the category buttons ("Sprites/botones/botones", one
// pictogram per category in the order the catalogue publishes, made from one
// of the category's own options so each says what it is; 24 the sound-on
// picture, 53 the idle soft round tile), the editor's icons
// ("Sprites/iconos/"), the coin "moneda" and the empty sprite "mascara".
#include "catalogue/button_pictures.h"
#include "catalogue/editor_icons.h"
#include "figure.h"
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quilmera::art {
namespace {

using figure::cloth;
using figure::kInk;
using figure::lineFor;

// The rounded square is inset 6 pixels on each side, and the last two arguments, 6 and size - 6,
// repeat its top and bottom edges. Change the inset and those two must move with it, or the
// shading no longer spans the shape.
void tile(cairo_t* cr, double size, Rgb col) {
  shadedShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 6, 6, size - 12, size - 12, size * 0.3); }, col, lineFor(col), 4, 6, size - 6);
}

// A small glyph for each category, drawn around (x, y) with radius r.
void glyph(cairo_t* cr, int k, double x, double y, double r) {
  // The colour index uses the whole k while the shape below uses k % 16, so a shape repeats every
  // 16 buttons but may change colour: k = 3 and k = 19 both give the star, with cloth indices 16
  // and 96.
  Rgb ink = kInk, acc = cloth(k * 5 + 1);
  auto shape = [&](const Shape& s) { flatShape(cr, s, acc, ink, 4); };
  switch (k % 16) {
    case 0: shape([&](cairo_t* c2) { ellipsePath(c2, x, y - r * 0.4, r * 0.4, r * 0.4); roundRectPath(c2, x - r * 0.4, y, r * 0.8, r * 0.8, 10); }); break;
    case 1: shape([&](cairo_t* c2) { cairo_move_to(c2, x - r * 0.6, y - r * 0.1); cairo_curve_to(c2, x - r * 0.3, y + r * 0.6, x + r * 0.3, y + r * 0.6, x + r * 0.6, y - r * 0.1); cairo_close_path(c2); }); break;
    case 2: shape([&](cairo_t* c2) { ellipsePath(c2, x, y, r * 0.7, r * 0.45); }); fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x, y, r * 0.25, r * 0.3); }, ink); break;
    case 3: shape([&](cairo_t* c2) { starPath(c2, x, y, r * 0.75, r * 0.35, 5); }); break;
    case 4: shape([&](cairo_t* c2) { heartPath(c2, x, y, r * 0.6); }); break;
    case 5: shape([&](cairo_t* c2) { cairo_move_to(c2, x - r * 0.6, y + r * 0.4); cairo_line_to(c2, x - r * 0.4, y - r * 0.6); cairo_line_to(c2, x, y + r * 0.1); cairo_line_to(c2, x + r * 0.4, y - r * 0.6); cairo_line_to(c2, x + r * 0.6, y + r * 0.4); cairo_close_path(c2); }); break;
    // Cairo angles grow clockwise on screen because y points down, so the sweep from pi to 2 pi is
    // the upper half of the circle. Closing the path adds the flat base of the dome.
    case 6: shape([&](cairo_t* c2) { cairo_arc(c2, x, y + r * 0.2, r * 0.7, M_PI, 2 * M_PI); cairo_close_path(c2); }); break;
    case 7: shape([&](cairo_t* c2) { roundRectPath(c2, x - r * 0.5, y - r * 0.7, r, r * 1.4, r * 0.5); }); break;
    case 8: shape([&](cairo_t* c2) { cairo_move_to(c2, x - r * 0.7, y - r * 0.4); cairo_line_to(c2, x + r * 0.7, y - r * 0.4); cairo_line_to(c2, x + r * 0.5, y + r * 0.6); cairo_line_to(c2, x - r * 0.5, y + r * 0.6); cairo_close_path(c2); }); break;
    case 9: shape([&](cairo_t* c2) { roundRectPath(c2, x - r * 0.7, y - r * 0.5, r * 1.4, r, 8); }); break;
    case 10: shape([&](cairo_t* c2) { ellipsePath(c2, x - r * 0.35, y, r * 0.4, r * 0.6); ellipsePath(c2, x + r * 0.35, y, r * 0.4, r * 0.6); }); break;
    case 11: shape([&](cairo_t* c2) { cairo_move_to(c2, x - r * 0.5, y + r * 0.3); cairo_line_to(c2, x, y - r * 0.7); cairo_line_to(c2, x + r * 0.5, y + r * 0.3); cairo_close_path(c2); }); break;
    case 12: shape([&](cairo_t* c2) { ellipsePath(c2, x - r * 0.4, y, r * 0.3, r * 0.3); ellipsePath(c2, x + r * 0.4, y, r * 0.3, r * 0.3); }); break;
    // From 0.2 to pi - 0.2 the arc runs through the lower half, giving a hanging curve. The path
    // is left open, and Cairo closes an open path when filling it but not when stroking it.
    case 13: shape([&](cairo_t* c2) { cairo_arc(c2, x, y - r * 0.3, r * 0.6, 0.2, M_PI - 0.2); }); break;
    case 14: shape([&](cairo_t* c2) { ellipsePath(c2, x, y, r * 0.3, r * 0.3); }); break;
    default: shape([&](cairo_t* c2) { starPath(c2, x, y, r * 0.7, r * 0.5, 8); });
  }
}

// All coordinates are fractions of s, so the same drawing serves both the sound button and the
// sound icons. It paints no background: callers must draw their tile or disc first.
void speaker(cairo_t* cr, double s, bool on) {
  flatShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, s * 0.22, s * 0.4); cairo_line_to(c2, s * 0.36, s * 0.4); cairo_line_to(c2, s * 0.54, s * 0.24);
    cairo_line_to(c2, s * 0.54, s * 0.76); cairo_line_to(c2, s * 0.36, s * 0.6); cairo_line_to(c2, s * 0.22, s * 0.6); cairo_close_path(c2);
  }, figure::kWhite, kInk, 4);
  if (on)
    for (int k = 0; k < 2; ++k)
      strokeShape(cr, [&](cairo_t* c2) { cairo_arc(c2, s * 0.54, s * 0.5, s * (0.12 + k * 0.1), -0.8, 0.8); }, kInk, 4);
  else
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, s * 0.62, s * 0.38); cairo_line_to(c2, s * 0.8, s * 0.62); cairo_move_to(c2, s * 0.8, s * 0.38); cairo_line_to(c2, s * 0.62, s * 0.62); }, hex(0xe05a6b), 5);
}

// The option a category's pictogram is made of, and the colour that tints it
// when the app tints that part (its art is neutral grey).
struct Pictogram {
  // Must match the category name in catalogue::kCategoryButtons exactly, as drawButton finds the
  // entry by comparing the two.
  std::string_view category;
  // Painted first to last, so later entries cover earlier ones. There must be at least one,
  // because drawButton takes the canvas size for the whole stack from the first entry's set.
  std::vector<std::pair<std::string, int>> layers;  // set, option
  // When set, it colours every layer of the pictogram. When empty, drawPictogram still gives pupil
  // and hair layers a colour of their own, which is how "personaje" can tint its hair and pupils
  // but not its body.
  std::optional<Rgb> tint;
};

// Built on the first call and then shared by reference. The order of entries has no effect on
// button numbers, which come from the catalogue; an entry is found by category name alone.
const std::vector<Pictogram>& pictograms() {
  static const std::vector<Pictogram> list = {
      {"cuerpo", {{"cuerpo", 0}}, {}},
      {"boca", {{"boca", 9}}, {}},
      {"ojos", {{"ojos", 0}, {"pupila", 0}}, {}},
      {"cejas", {{"cejas", 2}}, hex(0x8a5a3a)},
      {"cachetes", {{"cachetes", 4}}, {}},
      {"orejas", {{"orejas", 1}}, hex(0xffb0c8)},
      {"cabelloFrente", {{"cabelloFrente", 40}}, hex(0xc9a0ff)},
      {"cabelloAtras", {{"cabelloAtras", 3}}, hex(0xff9fb8)},
      {"camiseta", {{"camiseta", 1}}, {}},
      {"fondo", {{"fondo", 1}}, {}},
      {"alas", {{"alas", 0}}, {}},
      {"gorro", {{"gorro", 0}}, {}},
      {"lentes", {{"lentes", 9}}, {}},
      {"collar", {{"collar", 1}}, {}},
      {"cuernos", {{"cuernos", 12}}, {}},
      {"pupila", {{"pupila", 12}}, hex(0x5aa0ff)},
      {"zapatos", {{"zapatos", 1}}, {}},
      {"calcetines", {{"calcetines", 1}}, {}},
      {"cola", {{"cola", 0}}, hex(0xffc070)},
      {"pantalon", {{"pantalon", 0}}, {}},
      {"sueter", {{"sueter", 1}}, {}},
      {"vestido", {{"vestido", 0}}, {}},
      {"personaje", {{"cabelloAtras", 3}, {"cuerpo", 0}, {"ojos", 9}, {"pupila", 9}, {"boca", 46}, {"cabelloFrente", 40}}, {}},
      {"extra", {{"extra", 0}}, {}},
      {"animal", {{"animal", 0}}, {}},
      {"comida", {{"comida", 0}}, {}},
      {"texto", {{"texto", 1}}, {}},
      {"manos", {{"manos", 2}}, {}},
      {"sostener", {{"sostener", 0}}, {}},
  };
  return list;
}

// Draws the pictogram's options fitted into the square (x, y, size), sharp at
// any size since the options are drawn again as vectors.
void drawPictogram(const SpriteWriter& out, const Pictogram& p, cairo_t* cr, double x, double y, double size, int canvasW, int canvasH) {
  // Where the options draw on their own canvas.
  Canvas probe(canvasW, canvasH);
  // All layers go onto one probe canvas so that the bounds cover the whole stack. Measuring them
  // one by one would lose their positions relative to each other, such as the pupils within the
  // eyes.
  for (const auto& [set, index] : p.layers) out.redraw(set, index, probe);
  Bounds b = opaqueBounds(probe.surface());
  // Dividing by the longer side keeps the proportions and makes the picture just fit the square.
  // Bounds of 200 by 100 in a square of 50 give k = 0.25 and a picture of 50 by 25. The layers
  // must therefore leave something opaque on the probe.
  double bw = b.x1 - b.x0, bh = b.y1 - b.y0, k = size / std::max(bw, bh);
  // Rounding up keeps a partly covered last row or column from being cut off.
  Canvas pic(static_cast<int>(std::ceil(bw * k)), static_cast<int>(std::ceil(bh * k)));
  cairo_t* pc = pic.cr();
  // Scale comes before translate because Cairo applies the latest transform to the coordinates
  // first: the bounds' corner moves to the origin, then everything shrinks or grows by k. Swapped,
  // the shift would be in unscaled units and push the art off the small canvas.
  cairo_scale(pc, k, k);
  cairo_translate(pc, -b.x0, -b.y0);
  for (std::size_t l = 0; l < p.layers.size(); ++l) {
    // Each layer is drawn into its own group so that its shape can serve twice, first as the
    // picture and then as the mask for its tint.
    cairo_push_group(pc);
    out.redraw(p.layers[l].first, p.layers[l].second, pic);
    cairo_pattern_t* layer = cairo_pop_group(pc);
    cairo_set_source(pc, layer);
    cairo_paint(pc);
    // The app tints neutral parts (hair, brows, ears, tail, pupils).
    std::optional<Rgb> tint = p.tint;
    // These defaults apply only when the entry has no tint. The "ojos" entry has none, so its eye
    // layer stays as drawn and its "pupila" layer turns blue.
    if (!tint && p.layers[l].first == "pupila") tint = hex(0x6a8cff);
    // Searching from position 0 makes this a test for the start of the name, so it catches both
    // "cabelloFrente" and "cabelloAtras".
    if (!tint && p.layers[l].first.rfind("cabello", 0) == 0) tint = hex(0xc9a0ff);
    if (tint) {
      // Multiplying keeps the art's light and dark: white becomes the tint itself and black stays
      // black. A grey of 128 under 0x6a8cff becomes about (53, 70, 128). The mask limits the tint
      // to the pixels this layer covers.
      cairo_set_operator(pc, CAIRO_OPERATOR_MULTIPLY);
      setColour(pc, *tint);
      cairo_mask(pc, layer);
      // The operator has to return to OVER before the next turn of the loop, or the next layer
      // would be multiplied into the picture instead of painted on top.
      cairo_set_operator(pc, CAIRO_OPERATOR_OVER);
    }
    // cairo_pop_group hands over ownership of the pattern, and the context holds its own reference
    // to its source, so this releases only the loop's share.
    cairo_pattern_destroy(layer);
  }
  cairo_save(cr);
  // Half of the spare room goes on each side, which centres the shorter dimension. The 50 by 25
  // picture in a square of 50 is moved down by 12.5 and not sideways.
  cairo_set_source_surface(cr, pic.surface(), x + (size - bw * k) / 2, y + (size - bh * k) / 2);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The canvas a set's options are drawn on.
std::pair<int, int> canvasOf(std::string_view set) {
  if (set == "fondo") return {kBackgroundW, kBackgroundH};
  if (set == "texto") return {kTextFrameW, kTextFrameH};
  if (set == "animal" || set == "comida" || set == "extra") return {kPropSize, kPropSize};
  // Any set not named above is taken to be a figure part. A set drawn on another canvas size needs
  // its own line here, since drawPictogram measures only what lands on a canvas of this size.
  return {kFigureW, kFigureH};
}

// The checks run from most to least specific: idle tile, sound button, category pictogram, the
// lettered button, then a plain glyph. The first that applies returns, so a button number linked
// to a pictogram never reaches the later cases.
void drawButton(const SpriteWriter& out, int i, Canvas& c) {
  cairo_t* cr = c.cr();
  double s = c.width();
  if (i == catalogue::kIdleButton) {  // idle look: a soft round tile
    tile(cr, s, hex(0xfff4fa));
    return;
  }
  if (i == catalogue::kSoundOnButton) {
    tile(cr, s, hex(0xd8f0ff));
    speaker(cr, s, true);
    return;
  }
  // Drawn before the lookup because everything below sits on top of it. The index i * 5 + 2 is one
  // past the one glyph uses for its accent, and the colour is lightened as well.
  tile(cr, s, lighter(cloth(i * 5 + 2), 0.72));
  // The lookup takes two steps, from button number to category name and from name to pictogram. A
  // category without a pictogram entry does not stop the search; the button falls through to the
  // cases after the loop.
  for (const catalogue::ButtonPicture& b : catalogue::kCategoryButtons) {
    if (b.index != i) continue;
    for (const Pictogram& p : pictograms())
      if (p.category == b.category) {
        auto [w, h] = canvasOf(p.layers.front().first);
        // The margins of 0.17 on both sides and the 0.66 between them add up to 1, so the picture
        // is centred on the tile.
        drawPictogram(out, p, cr, s * 0.17, s * 0.17, s * 0.66, w, h);
        return;
      }
  }
  if (i == 22) {  // letters: a bold "Aa"
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, s * 0.42);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Aa", &e);
    // Centres the visible ink rather than the text origin, which is why the bearings are
    // subtracted. With s = 100, a width of 50 and an x bearing of 3, the pen starts at 22 and the
    // ink covers 25 to 75.
    cairo_move_to(cr, (s - e.width) / 2 - e.x_bearing, (s - e.height) / 2 - e.y_bearing);
    cairo_text_path(cr, "Aa");
    setColour(cr, hex(0x5b3a8e));
    cairo_fill(cr);
    return;
  }
  glyph(cr, i, s / 2, s / 2, s * 0.32);
  // Glyph shapes repeat every 16 numbers, so the small star in the top right corner helps tell the
  // second set from the first.
  if (i >= catalogue::kFirstSecondSetButton) fillShape(cr, [&](cairo_t* c2) { starPath(c2, s * 0.78, s * 0.22, 14, 5, 5); }, hex(0xffd24a));
}

// "worn" and "none" return before the round base is drawn, leaving the rest of their canvas
// transparent. Other names get the base and then their own strokes; a name with no branch here
// ends up as the bare disc, so a new entry in kIconNames needs one.
void drawIcon(const std::string& name, Canvas& c) {
  cairo_t* cr = c.cr();
  double s = c.width(), m = s / 2;
  if (name == "worn") {  // a ring round a whole option tile, with a check badge
    // With a width of 8 the stroke reaches 4 pixels to each side of its path, so an inset of 5
    // keeps the ring 1 pixel inside the canvas.
    strokeShape(cr, [&](cairo_t* c2) { roundRectPath(c2, 5, 5, s - 10, s - 10, s * 0.18); }, hex(0x8e5bd6), 8);
    flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, s - 24, 24, 17, 17); }, hex(0x8e5bd6), figure::kWhite, 3);
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, s - 32, 24); cairo_line_to(c2, s - 26, 31); cairo_line_to(c2, s - 15, 17); }, figure::kWhite, 4);
    return;
  }
  if (name == "none") {  // a circle crossed out: nothing worn
    strokeShape(cr, [&](cairo_t* c2) { ellipsePath(c2, m, m, s * 0.36, s * 0.36); }, hex(0xb39ccf), 10);
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, m - s * 0.25, m + s * 0.25); cairo_line_to(c2, m + s * 0.25, m - s * 0.25); }, hex(0xb39ccf), 10);
    return;
  }
  shadedShape(cr, [&](cairo_t* c2) { ellipsePath(c2, m, m, m - 6, m - 6); }, hex(0xffeaf3), hex(0xc07890), 4, 6, s - 6);
  auto line = [&](const Shape& sh, double w = 7) { strokeShape(cr, sh, kInk, w); };
  auto shape = [&](const Shape& sh, Rgb f) { flatShape(cr, sh, f, kInk, 4); };
  if (name == "menu") line([&](cairo_t* c2) { for (int k = -1; k <= 1; ++k) { cairo_move_to(c2, s * 0.3, m + k * 18); cairo_line_to(c2, s * 0.7, m + k * 18); } });
  else if (name == "random") { shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.28, s * 0.28, s * 0.44, s * 0.44, 10); }, figure::kWhite);
    fillShape(cr, [&](cairo_t* c2) { for (int k = 0; k < 3; ++k) ellipsePath(c2, s * (0.38 + k * 0.12), s * (0.38 + k * 0.12), 5, 5); }, kInk); }
  else if (name == "rotate") {  // mirror: a half-filled shape, its reflection and a two-way arrow
    shape([&](cairo_t* c2) { cairo_move_to(c2, m - 6, s * 0.3); cairo_line_to(c2, m - 6, s * 0.62); cairo_line_to(c2, s * 0.28, s * 0.62); cairo_close_path(c2); }, hex(0x9ed4ff));
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, m + 6, s * 0.3); cairo_line_to(c2, m + 6, s * 0.62); cairo_line_to(c2, s * 0.72, s * 0.62); cairo_close_path(c2); }, kInk, 4);
    // Dashes 6 pixels long start every 12 pixels along the centre line, which is the axis the two
    // triangles mirror across.
    strokeShape(cr, [&](cairo_t* c2) { for (double y = s * 0.24; y < s * 0.68; y += 12) { cairo_move_to(c2, m, y); cairo_line_to(c2, m, y + 6); } }, kInk, 3);
    line([&](cairo_t* c2) { cairo_move_to(c2, s * 0.3, s * 0.74); cairo_line_to(c2, s * 0.7, s * 0.74);
      cairo_move_to(c2, s * 0.36, s * 0.69); cairo_line_to(c2, s * 0.3, s * 0.74); cairo_line_to(c2, s * 0.36, s * 0.79);
      cairo_move_to(c2, s * 0.64, s * 0.69); cairo_line_to(c2, s * 0.7, s * 0.74); cairo_line_to(c2, s * 0.64, s * 0.79); }, 4); }
  else if (name == "up" || name == "down") { double d = name == "up" ? -1 : 1;
    // The sign d flips the arrow about the centre. As y grows downwards, "up" with d = -1 puts the
    // tip at m - 0.22 s and the base at m + 0.04 s.
    shape([&](cairo_t* c2) { cairo_move_to(c2, m, m + d * s * 0.22); cairo_line_to(c2, m - s * 0.2, m - d * s * 0.04); cairo_line_to(c2, m + s * 0.2, m - d * s * 0.04); cairo_close_path(c2); }, hex(0x9ed4ff)); }
  else if (name == "back_to_start") line([&](cairo_t* c2) { cairo_arc_negative(c2, m, m, s * 0.2, M_PI * 0.2, M_PI * 1.1); cairo_move_to(c2, m - s * 0.24, m - s * 0.16); cairo_line_to(c2, m - s * 0.2, m - s * 0.02); cairo_line_to(c2, m - s * 0.06, m - s * 0.08); });
  else if (name == "undo" || name == "redo") {  // a hooked arrow turning back (undo) or on (redo)
    const double d = name == "undo" ? 1 : -1;  // undo points left
    cairo_save(cr);
    cairo_translate(cr, m, m);
    // The origin is already at the icon's centre, so a horizontal scale of -1 turns the undo arrow
    // into redo in place. The shapes up to the restore must use coordinates relative to the
    // centre, not to the corner.
    cairo_scale(cr, d, 1);
    line([&](cairo_t* c2) { cairo_arc(c2, s * 0.04, s * 0.04, s * 0.2, -M_PI / 2, M_PI / 2); cairo_line_to(c2, -s * 0.12, s * 0.24); }, 8);
    fillShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, -s * 0.28, -s * 0.16); cairo_line_to(c2, -s * 0.06, -s * 0.32); cairo_line_to(c2, -s * 0.06, 0); cairo_close_path(c2); }, kInk);
    line([&](cairo_t* c2) { cairo_move_to(c2, -s * 0.08, -s * 0.16); cairo_line_to(c2, s * 0.04, -s * 0.16); }, 8);
    cairo_restore(cr); }
  else if (name == "colour") for (int k = 0; k < 4; ++k) shape([&](cairo_t* c2) { ellipsePath(c2, m + s * 0.14 * std::cos(k * M_PI / 2), m + s * 0.14 * std::sin(k * M_PI / 2), 12, 12); }, cloth(k * 3));
  else if (name == "trash") { shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.32, s * 0.36, s * 0.36, s * 0.36, 6); }, hex(0xd8d8e8)); line([&](cairo_t* c2) { cairo_move_to(c2, s * 0.28, s * 0.3); cairo_line_to(c2, s * 0.72, s * 0.3); }, 6); }
  else if (name == "chest") { shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.26, s * 0.38, s * 0.48, s * 0.32, 6); }, hex(0xc8884a)); shape([&](cairo_t* c2) { cairo_arc(c2, m, s * 0.4, s * 0.24, M_PI, 2 * M_PI); cairo_close_path(c2); }, hex(0xd89a5a)); shape([&](cairo_t* c2) { roundRectPath(c2, m - 7, s * 0.42, 14, 16, 3); }, hex(0xffd24a)); }
  else if (name == "close") line([&](cairo_t* c2) { cairo_move_to(c2, s * 0.34, s * 0.34); cairo_line_to(c2, s * 0.66, s * 0.66); cairo_move_to(c2, s * 0.66, s * 0.34); cairo_line_to(c2, s * 0.34, s * 0.66); }, 9);
  else if (name == "save") {  // a floppy disk
    shape([&](cairo_t* c2) { cairo_move_to(c2, s * 0.28, s * 0.28); cairo_line_to(c2, s * 0.64, s * 0.28); cairo_line_to(c2, s * 0.72, s * 0.36);
      cairo_line_to(c2, s * 0.72, s * 0.72); cairo_line_to(c2, s * 0.28, s * 0.72); cairo_close_path(c2); }, hex(0xc9b3ff));
    shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.37, s * 0.28, s * 0.24, s * 0.14, 3); }, figure::kWhite);
    shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.35, s * 0.52, s * 0.3, s * 0.2, 4); }, figure::kWhite); }
  else if (name == "bio") {  // an id card: a face and text lines
    shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.22, s * 0.3, s * 0.56, s * 0.4, 8); }, figure::kWhite);
    shape([&](cairo_t* c2) { ellipsePath(c2, s * 0.36, s * 0.46, s * 0.07, s * 0.07); }, hex(0xffb0c8));
    line([&](cairo_t* c2) { for (int k = 0; k < 3; ++k) { cairo_move_to(c2, s * 0.5, s * (0.42 + k * 0.09)); cairo_line_to(c2, s * 0.7, s * (0.42 + k * 0.09)); } }, 4); }
  else if (name == "share") { line([&](cairo_t* c2) { cairo_move_to(c2, s * 0.34, m); cairo_line_to(c2, s * 0.64, s * 0.34); cairo_move_to(c2, s * 0.34, m); cairo_line_to(c2, s * 0.64, s * 0.66); }, 5);
    // The copies x = x and y = y are needed because before C++20 a lambda cannot capture
    // structured bindings by reference. The dots come after the lines so that they cover the line
    // ends.
    for (auto [x, y] : {std::pair{0.34, 0.5}, {0.64, 0.34}, {0.64, 0.66}}) shape([&, x = x, y = y](cairo_t* c2) { ellipsePath(c2, s * x, s * y, 10, 10); }, hex(0x9ed4ff)); }
  else if (name == "camera") { shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.26, s * 0.36, s * 0.48, s * 0.32, 8); }, hex(0xc9b3ff)); shape([&](cairo_t* c2) { ellipsePath(c2, m, s * 0.52, s * 0.1, s * 0.1); }, figure::kWhite); }
  else if (name == "record") shape([&](cairo_t* c2) { ellipsePath(c2, m, m, s * 0.18, s * 0.18); }, hex(0xff5a6a));
  else if (name == "sound_off" || name == "sound_on") speaker(cr, s, name == "sound_on");
  else if (name == "lock" || name == "unlock") {  // a padlock, its shackle raised when open
    const double lift = name == "unlock" ? s * 0.1 : 0;
    // Locked, both legs end at 0.5 s, just below the body's top edge at 0.48 s. Unlocked, the arc
    // rises by 0.1 s and the right leg stops at 0.4 s, leaving a gap, while the left leg still
    // reaches the body. The body is painted afterwards and hides the leg ends.
    line([&](cairo_t* c2) { cairo_arc(c2, m, s * 0.42 - lift, s * 0.13, M_PI, 2 * M_PI); cairo_line_to(c2, m + s * 0.13, s * 0.5 - (lift > 0 ? lift : 0)); cairo_move_to(c2, m - s * 0.13, s * 0.42 - lift); cairo_line_to(c2, m - s * 0.13, s * 0.5); }, 7);
    shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.3, s * 0.48, s * 0.4, s * 0.26, 6); }, name == "lock" ? hex(0xffd24a) : figure::kWhite);
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, m, s * 0.59, 5, 5); }, kInk); }
  else if (name == "link") {  // two chain links
    // This link spans 0.22 s to 0.54 s and the next 0.46 s to 0.78 s, so they overlap by 0.08 s
    // around the centre. The corner radius is half the height, which gives fully round ends.
    line([&](cairo_t* c2) { roundRectPath(c2, s * 0.22, s * 0.4, s * 0.32, s * 0.2, s * 0.1); }, 7);
    line([&](cairo_t* c2) { roundRectPath(c2, s * 0.46, s * 0.4, s * 0.32, s * 0.2, s * 0.1); }, 7); }
  else if (name == "eyedropper") {  // a pipette with a drop at its tip
    shape([&](cairo_t* c2) { cairo_move_to(c2, s * 0.6, s * 0.28); cairo_line_to(c2, s * 0.72, s * 0.4); cairo_line_to(c2, s * 0.38, s * 0.74);
      cairo_line_to(c2, s * 0.28, s * 0.76); cairo_line_to(c2, s * 0.3, s * 0.66); cairo_close_path(c2); }, hex(0x9ed4ff));
    shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.56, s * 0.22, s * 0.2, s * 0.12, 4); }, hex(0xc9b3ff)); }
  else if (name == "import") { shape([&](cairo_t* c2) { roundRectPath(c2, s * 0.28, s * 0.3, s * 0.44, s * 0.4, 8); }, hex(0xb9e8a0)); line([&](cairo_t* c2) { cairo_move_to(c2, m, s * 0.6); cairo_line_to(c2, m, s * 0.4); cairo_move_to(c2, m - 10, s * 0.48); cairo_line_to(c2, m, s * 0.38); cairo_line_to(c2, m + 10, s * 0.48); }, 5); }
}

}  // namespace

// The button callback passes the same writer back to drawButton, because pictograms are redrawn
// through it by set name and option index. Renaming a set or reordering its options therefore
// changes the buttons too.
void drawIcons(SpriteWriter& out) {
  out.addSet("Sprites/botones", "botones", catalogue::kButtonPictureCount, kButtonSize, kButtonSize,
             [&out](int i, Canvas& c) { drawButton(out, i, c); });
  for (std::string_view iconName : catalogue::kIconNames) {
    const std::string name(iconName);
    // A new canvas for each icon keeps one drawing from showing through the next, which matters
    // for the icons with a transparent background.
    Canvas c(kIconSize, kIconSize);
    drawIcon(name, c);
    out.add("Sprites/iconos", name, c);
  }
  Canvas coin(kIconSize, kIconSize);
  cairo_t* cr = coin.cr();
  // The coin uses fixed pixels, not fractions of kIconSize: centre 64 and radius 56 span 8 to 120,
  // the same range the shading is given. Changing kIconSize would leave the coin off centre unless
  // these numbers change too.
  shadedShape(cr, [](cairo_t* c2) { ellipsePath(c2, 64, 64, 56, 56); }, hex(0xffd24a), hex(0xa8741a), 5, 8, 120);
  strokeShape(cr, [](cairo_t* c2) { ellipsePath(c2, 64, 64, 40, 40); }, hex(0xe0a82a), 4);
  flatShape(cr, [](cairo_t* c2) { starPath(c2, 64, 66, 24, 11, 5); }, hex(0xfff0a0), hex(0xa8741a), 3);
  out.add("", "moneda", coin);
  Canvas empty(kFigureW, kFigureH);  // nothing worn: fully transparent
  out.add("", "mascara", empty);
}

}  // namespace quilmera::art
