// Tapered tubes along cubic curves.
#include "tube.h"

#include <cmath>
#include <vector>

namespace quilmera::art {

// Samples a cubic Bezier curve and offsets each sample along its normal to both sides, giving
// tubePath a closed cairo outline that the caller fills or strokes.
Point bezier(Point p0, Point p1, Point p2, Point p3, double t) {
  double u = 1 - t;
  double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

void tubePath(cairo_t* cr, Point p0, Point p1, Point p2, Point p3, double w0, double wMid,
              double w1, double wobble) {
  const int n = 48;
  std::vector<Point> left, right;
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    Point p = bezier(p0, p1, p2, p3, t);
    // Clamping makes the difference one-sided at the ends, so t = 0 uses 0 and 0.01.
    Point q = bezier(p0, p1, p2, p3, std::min(1.0, t + 0.01));
    Point r = bezier(p0, p1, p2, p3, std::max(0.0, t - 0.01));
    double dx = q.x - r.x, dy = q.y - r.y, len = std::hypot(dx, dy);
    // Coincident samples would divide by zero; this leaves a zero normal, putting both edges on
    // the curve.
    if (len == 0) len = 1;
    double nx = -dy / len, ny = dx / len;
    // Quadratic width profile through the three given widths.
    double w = t < 0.5 ? w0 + (wMid - w0) * std::sin(t * M_PI)
                       : w1 + (wMid - w1) * std::sin(t * M_PI);
    // Seven outward bumps per side, fading to zero at both ends.
    double f = wobble * std::abs(std::sin(t * M_PI * 7));
    left.push_back({p.x + nx * (w / 2 + f), p.y + ny * (w / 2 + f)});
    right.push_back({p.x - nx * (w / 2 + f), p.y - ny * (w / 2 + f)});
  }
  // Keeps the first cairo_line_to from joining an earlier subpath.
  cairo_new_sub_path(cr);
  for (const Point& p : left) cairo_line_to(cr, p.x, p.y);
  // Reversed, so the outline returns from end to start without crossing over.
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
}

}  // namespace quilmera::art
