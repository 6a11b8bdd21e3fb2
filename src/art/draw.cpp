// Drawing helpers shared by every art group.
#include "draw.h"

#include <cmath>

namespace quilmera::art {

// Turns colours and path callbacks into painted cairo shapes. Colours are channels from 0 to 1,
// and a Canvas owns the surface and context that the helpers paint on. The fill and stroke helpers
// start a fresh path, run the callback and consume the result, so `flatShape` and `shadedShape`
// run it several times and it must build the same path each time. Fills come before outlines,
// which would otherwise be half covered. Source colour and line width stay set on the context
// afterwards, unless a caller saves and restores it.
Rgb hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void fillShape(cairo_t* cr, const Shape& shape, Rgb fill, double alpha) {
  cairo_new_path(cr);
  shape(cr);
  setColour(cr, fill, alpha);
  cairo_fill(cr);
}

void strokeShape(cairo_t* cr, const Shape& shape, Rgb line, double lineWidth) {
  cairo_new_path(cr);
  shape(cr);
  setColour(cr, line);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void flatShape(cairo_t* cr, const Shape& shape, Rgb fill, Rgb line, double lineWidth) {
  fillShape(cr, shape, fill);
  strokeShape(cr, shape, line, lineWidth);
}

void clipped(cairo_t* cr, const Shape& shape, const std::function<void()>& inside) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  // Clipping intersects with any clip already set, so nested calls narrow the area. It also clears
  // the path, so `inside` must build its own.
  cairo_clip(cr);
  inside();
  cairo_restore(cr);
}

void shadedShape(cairo_t* cr, const Shape& shape, Rgb fill, Rgb line, double lineWidth,
                 double y0, double y1) {
  cairo_new_path(cr);
  shape(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  Rgb top = lighter(fill, 0.18), bottom = darker(fill, 0.06);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Cel shadow: the shape's own outline shifted up-left cuts a soft band
  // along the lower right edge.
  double h = y1 - y0;
  clipped(cr, shape, [&] {
    cairo_push_group(cr);
    cairo_new_path(cr);
    // The rectangle and the shifted shape together, under the even-odd rule, paint everything
    // except the shifted shape. The clip keeps only the strip inside the original: for h = 200 the
    // shift is 10 left and 14 up.
    cairo_rectangle(cr, -4000, -4000, 8000, 8000);
    cairo_translate(cr, -h * 0.05, -h * 0.07);
    shape(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(cr, darker(fill, 0.16));
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
  });
  strokeShape(cr, shape, line, lineWidth);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // Restoring the scale before anyone strokes keeps the pen round and the outline even. The radii
  // must not be zero, since cairo rejects such a scale.
  cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Corners wider than half the shorter side would overlap, so the radius is capped there.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double r = i % 2 == 0 ? rOuter : rInner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void mirrored(cairo_t* cr, double axis, const std::function<void()>& draw) {
  cairo_save(cr);
  // Together these map x to 2 * axis - x: with the axis at 100, 30 lands on 170.
  cairo_translate(cr, 2 * axis, 0);
  cairo_scale(cr, -1, 1);
  draw();
  cairo_restore(cr);
}

void symmetric(cairo_t* cr, double axis, const std::function<void()>& draw) {
  draw();
  mirrored(cr, axis, draw);
}

double Dice::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Dropping 8 bits leaves at most 16777215, so the quotient stays below 1.
  return (state_ >> 8) / 16777216.0;
}

}  // namespace quilmera::art
