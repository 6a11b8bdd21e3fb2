// A tapered tube along a cubic curve: tails, hair locks, braids, horns.
#pragma once

#include <cairo.h>

namespace quilmera::art {

struct Point {
  double x, y;
};

// Adds a closed outline around the curve p0..p3 whose width goes from w0 at
// the start through wMid (at the middle) to w1 at the end. `wobble` adds a
// fluffy, scalloped edge of that amplitude.
void tubePath(cairo_t* cr, Point p0, Point p1, Point p2, Point p3, double w0, double wMid,
              double w1, double wobble = 0);

// The point of the curve at t.
Point bezier(Point p0, Point p1, Point p2, Point p3, double t);

}  // namespace quilmera::art
