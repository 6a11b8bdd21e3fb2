// Scenery pieces shared by the backgrounds and the props.
#include "scenery.h"

#include "figure.h"

#include <cmath>

namespace quilmera::art {

// Paints scenery onto a caller's cairo context, from plain gradients up to whole trees and floors.
// The larger pieces build on the smaller: clouds and tree canopies pass lobes to puffy, and a
// plank floor lays its boards over a wash. No state is kept between calls, but wash and glow
// replace the context's path and source. Later paint covers earlier paint, so the order of steps
// inside each function is part of the picture.
void wash(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The disc ends at the same radius where the gradient reaches alpha 0, so its edge never shows.
// Both stops keep the same colour and only the alpha falls.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

Rgb softLine(Rgb fill) { return mix(darker(fill, 0.4), hex(0x7a5a66), 0.35); }

Rgb pastel(int i) {
  static const int kLight[] = {0, 1, 2, 3, 4, 5, 6, 11};
  // The double modulo keeps negative indices in range: i = -1 gives -1, then 7, and so picks entry
  // 11; i = 8 wraps back to entry 0.
  return lighter(figure::cloth(kLight[((i % 8) + 8) % 8]), 0.2);
}

void puffy(cairo_t* cr, const std::vector<Puff>& puffs, Rgb fill, Rgb line, double lineWidth,
           double alpha) {
  // Starts inverted so the first lobe sets both limits. The gradient then spans the whole cluster
  // instead of restarting in each lobe.
  double top = 1e9, bottom = -1e9;
  auto path = [&](cairo_t* c2) {
    for (const Puff& p : puffs) ellipsePath(c2, p.x, p.y, p.rx, p.ry);
  };
  for (const Puff& p : puffs) {
    top = std::min(top, p.y - p.ry);
    bottom = std::max(bottom, p.y + p.ry);
  }
  // Drawn in a group so overlapping lobes fade as one shape.
  cairo_push_group(cr);
  // Stroked at double width before the fill: the fill hides the inner half and the seams between
  // lobes, leaving lineWidth showing outside the union.
  strokeShape(cr, path, line, lineWidth * 2);
  cairo_new_path(cr);
  path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  Rgb hi = lighter(fill, 0.25), lo = darker(fill, 0.07);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, fill.r, fill.g, fill.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Popping the group makes the finished cluster the source, so alpha applies once to outline and
  // fill together.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void cloud(cairo_t* cr, double cx, double baseY, double width, Rgb fill, double alpha) {
  // Lobes are laid out in tenths of the width: width 200 gives u = 20, with lobes from cx - 104 to
  // cx + 100 and a top 96 above baseY.
  double u = width / 10;
  puffy(cr,
        {{cx - 3 * u, baseY - 1.2 * u, 2.2 * u, 1.6 * u},
         {cx - 0.4 * u, baseY - 2.4 * u, 2.6 * u, 2.4 * u},
         {cx + 2.6 * u, baseY - 1.6 * u, 2.2 * u, 2.0 * u},
         {cx, baseY - 0.9 * u, 5 * u, 1.0 * u}},
        fill, mix(fill, hex(0x9ab0d8), 0.45), 2.5, alpha);
}

void roundTree(cairo_t* cr, double x, double groundY, double size, Rgb leaf) {
  Rgb bark = hex(0xb98a68);
  double s = size;
  flatShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, x - s * 0.16, groundY);
    cairo_curve_to(c2, x - s * 0.1, groundY - s * 0.6, x - s * 0.12, groundY - s * 0.9, x - s * 0.08, groundY - s * 1.2);
    cairo_line_to(c2, x + s * 0.08, groundY - s * 1.2);
    cairo_curve_to(c2, x + s * 0.12, groundY - s * 0.9, x + s * 0.1, groundY - s * 0.6, x + s * 0.16, groundY);
    cairo_close_path(c2);
  }, bark, softLine(bark), 3);
  // The canopy overlaps the trunk and is drawn after it, hiding its cut top. With size 100 the
  // trunk ends 120 above the ground, while the lowest lobe reaches down to 88.
  double cy = groundY - s * 1.55;
  puffy(cr,
        {{x, cy - s * 0.35, s * 0.62, s * 0.55},
         {x - s * 0.5, cy + s * 0.05, s * 0.5, s * 0.45},
         {x + s * 0.5, cy + s * 0.05, s * 0.52, s * 0.46},
         {x, cy + s * 0.25, s * 0.7, s * 0.42}},
        leaf, softLine(leaf), 3);
  // Light lobes on the sunny upper left.
  fillShape(cr, [&](cairo_t* c2) {
    ellipsePath(c2, x - s * 0.22, cy - s * 0.45, s * 0.26, s * 0.16);
    ellipsePath(c2, x - s * 0.62, cy - s * 0.02, s * 0.16, s * 0.11);
  }, lighter(leaf, 0.35), 0.7);
}

void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal, double lineWidth) {
  Rgb line = softLine(petal);
  auto petals = [&](cairo_t* c2) {
    for (int k = 0; k < 5; ++k) {
      // Starts at -90 degrees, which is straight up because y grows downwards, then steps 72
      // degrees per petal.
      double a = -M_PI / 2 + k * 2 * M_PI / 5;
      ellipsePath(c2, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.48, r * 0.48);
    }
  };
  // Same order as in puffy: the wide stroke goes first, so the petal fill covers the lines where
  // petals overlap.
  strokeShape(cr, petals, line, lineWidth * 2);
  fillShape(cr, petals, petal);
  flatShape(cr, [&](cairo_t* c2) { ellipsePath(c2, cx, cy, r * 0.32, r * 0.32); }, hex(0xffe07a),
            softLine(hex(0xffe07a)), lineWidth * 0.8);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  fillShape(cr, [&](cairo_t* c2) {
    cairo_move_to(c2, cx, cy - r);
    // Both control points coincide close to the centre, which pulls each side inwards between two
    // tips. A factor above 0.12 would make the points fatter.
    cairo_curve_to(c2, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(c2, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(c2, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(c2, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(c2);
  }, c, alpha);
}

void umbrellaCanopy(cairo_t* cr, double x, double top, double rim, double half, Rgb a, Rgb b,
                    Rgb line, double lineWidth) {
  const int wedges = 5;
  // With half = 100 each wedge is 40 wide at the rim. The odd count gives both outer wedges the
  // same colour.
  double step = 2 * half / wedges;
  auto dome = [&](cairo_t* c2) {
    cairo_move_to(c2, x - half, rim);
    cairo_curve_to(c2, x - half, top, x + half, top, x + half, rim);
    for (int k = 0; k < wedges; ++k) {
      // Scallops run from right to left because the dome curve ends at the right rim; after the
      // fifth the path is back at x - half, where it began.
      double r = x + half - k * step;
      cairo_curve_to(c2, r - step * 0.25, rim - step * 0.22, r - step * 0.75, rim - step * 0.22, r - step, rim);
    }
    cairo_close_path(c2);
  };
  fillShape(cr, dome, a);
  clipped(cr, dome, [&] {
    // Wedges 0, 2 and 4 get colour b and the others keep the base coat a. The triangles overshoot
    // the crown and the rim, and the clip trims them.
    for (int k = 0; k < wedges; k += 2)
      fillShape(cr, [&](cairo_t* c2) {
        double l = x - half + k * step;
        cairo_move_to(c2, x, top - 10); cairo_line_to(c2, l, rim + 4); cairo_line_to(c2, l + step, rim + 4);
        cairo_close_path(c2);
      }, b);
    // Soft shade on the lower right of the dome.
    fillShape(cr, [&](cairo_t* c2) { ellipsePath(c2, x + half * 0.6, rim, half * 0.7, (rim - top) * 0.5); }, darker(b, 0.3), 0.12);
  });
  // The outline comes last, since the wedges and the shade would otherwise cover its inner half.
  strokeShape(cr, dome, line, lineWidth);
}

void plankFloor(cairo_t* cr, double y0, double w, double h, Rgb wood) {
  wash(cr, 0, y0, w, h - y0, lighter(wood, 0.12), darker(wood, 0.04));
  Rgb seam = darker(wood, 0.18);
  double y = y0, row = 22;
  // Each row starts where the last one ended and is 1.22 times as tall: from y0 = 600 the seams
  // fall at 600, 622 and 648.84. If y0 is already at or below h, no row is drawn.
  for (int r = 0; y < h; ++r) {
    strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, 0, y); cairo_line_to(c2, w, y); }, seam, 2);
    double next = y + row;
    // Staggered joints between boards.
    for (double x = (r % 2 ? 60 : 150); x < w; x += 210)
      strokeShape(cr, [&](cairo_t* c2) { cairo_move_to(c2, x, y); cairo_line_to(c2, x, next); }, seam, 2);
    // The highlight starts 2 below the seam's centre, so the seam line stays dark.
    fillShape(cr, [&](cairo_t* c2) { cairo_rectangle(c2, 0, y + 2, w, row * 0.25); }, lighter(wood, 0.3), 0.35);
    y = next;
    row *= 1.22;
  }
}

}  // namespace quilmera::art
