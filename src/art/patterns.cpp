// Surface patterns masked by the part they decorate.
#include "patterns.h"

#include <cmath>

namespace quilmera::art {
namespace {

// Paints a part, then lays a repeated motif over its opaque pixels only. The part is drawn once
// into a group, which is shown and then reused as the mask for a second group holding the motif.
// patternPath builds that motif as a single path for one fill, and luminance decides whether its
// colour is darker or lighter than the base.
double luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// The pattern's shapes over the whole canvas, as one path.
void patternPath(cairo_t* cr, Pattern p, double s, double w, double h) {
  double step = 26 * s;
  switch (p) {
    case Pattern::Plain: break;
    case Pattern::Stripes:
      for (double y = 0; y < h; y += step) cairo_rectangle(cr, 0, y, w, step * 0.42);
      break;
    case Pattern::Dots:
      for (double y = 0, row = 0; y < h; y += step * 0.8, ++row)
        for (double x = std::fmod(row, 2) * step * 0.5; x < w; x += step) {
          // Without a new sub-path, cairo_arc would first add a straight line from the end of the
          // previous dot to the start of this one.
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, step * 0.2, 0, 2 * M_PI);
        }
      break;
    case Pattern::Gingham:
      for (double y = 0; y < h; y += step) cairo_rectangle(cr, 0, y, w, step * 0.5);
      for (double x = 0; x < w; x += step) cairo_rectangle(cr, x, 0, step * 0.5, h);
      break;
    case Pattern::Pinstripes:
      for (double x = 0; x < w; x += step * 0.7) cairo_rectangle(cr, x, 0, step * 0.14, h);
      break;
    case Pattern::Chevrons:
      // Each band is one closed shape: the zigzag runs right along the upper edge, then returns to
      // the left 0.22 of a step lower.
      for (double y = 0; y < h; y += step) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x < w; x += step) {
          cairo_line_to(cr, x + step / 2, y + step * 0.45);
          cairo_line_to(cr, x + step, y);
        }
        cairo_line_to(cr, w, y + step * 0.22);
        for (double x = w; x > 0; x -= step) {
          cairo_line_to(cr, x - step / 2, y + step * 0.67);
          cairo_line_to(cr, x - step, y + step * 0.22);
        }
        cairo_close_path(cr);
      }
      break;
    case Pattern::Hearts:
      for (double y = step * 0.5, row = 0; y < h; y += step * 1.2, ++row)
        for (double x = std::fmod(row, 2) * step * 0.6; x < w; x += step * 1.2) heartPath(cr, x, y, step * 0.32);
      break;
    case Pattern::Stars:
      for (double y = step * 0.5, row = 0; y < h; y += step * 1.2, ++row)
        for (double x = std::fmod(row, 2) * step * 0.6; x < w; x += step * 1.2) {
          cairo_new_sub_path(cr);
          starPath(cr, x, y, step * 0.38, step * 0.16, 5);
        }
      break;
    case Pattern::Diagonal:
      // A stripe moves h to the right on its way down, so the one starting at -h reaches x = 0 at
      // the bottom. Starting at 0 would leave the lower left corner bare.
      for (double x = -h; x < w; x += step) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + step * 0.4, 0);
        cairo_line_to(cr, x + step * 0.4 + h, h);
        cairo_line_to(cr, x + h, h);
        cairo_close_path(cr);
      }
      break;
    case Pattern::Flowers:
      for (double y = step * 0.6, row = 0; y < h; y += step * 1.5, ++row)
        for (double x = std::fmod(row, 2) * step * 0.75; x < w; x += step * 1.5)
          for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + step * 0.22 * std::cos(a), y + step * 0.22 * std::sin(a), step * 0.17, 0, 2 * M_PI);
          }
      break;
  }
}

}  // namespace

void patterned(cairo_t* cr, Pattern pattern, Rgb base, double scale, const std::function<void()>& part) {
  if (pattern == Pattern::Plain) {
    part();
    return;
  }
  cairo_push_group(cr);
  part();
  cairo_pattern_t* shape = cairo_pop_group(cr);
  cairo_set_source(cr, shape);
  cairo_paint(cr);
  // The motif, as a group of its own, masked by the part's opacity. It runs
  // from the canvas origin to the far corner of what can be drawn, in the
  // part's own coordinates, so a part drawn zoomed or moved (thumbnails,
  // pictograms) keeps its whole pattern.
  double x0, y0, w, h;
  // The last two results are the far corner, not a size, so w and h serve directly as loop limits
  // counted from the origin.
  cairo_clip_extents(cr, &x0, &y0, &w, &h);
  Rgb accent = luminance(base) > 0.6 ? darker(base, 0.32) : lighter(base, 0.6);
  cairo_push_group(cr);
  cairo_new_path(cr);
  patternPath(cr, pattern, scale, w, h);
  setColour(cr, accent, 0.85);
  // The winding rule keeps overlaps filled; under the even-odd rule, crossing gingham bands and
  // overlapping petals would leave holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
}

}  // namespace quilmera::art
