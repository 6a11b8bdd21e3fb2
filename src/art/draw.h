// Drawing helpers shared by every art group: colours, a drawing surface of a
// given canvas size, outlined shapes with soft cel shading, and small path
// builders. Everything here is deterministic.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

namespace quilmera::art {

struct Rgb {
  double r, g, b;
};

// 0xRRGGBB.
Rgb hex(std::uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black

// One picture being drawn: a transparent ARGB surface of the canvas size.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A path-building callback: draws the current path on the context.
using Shape = std::function<void(cairo_t*)>;

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fills `shape` with a soft vertical shade of `fill` between y0 and y1, adds a
// cel shadow on its lower part and a gloss, then outlines it with `line`.
void shadedShape(cairo_t* cr, const Shape& shape, Rgb fill, Rgb line, double lineWidth,
                 double y0, double y1);
// Flat fill and outline, no shading.
void flatShape(cairo_t* cr, const Shape& shape, Rgb fill, Rgb line, double lineWidth);
// Only an outline (round caps and joins).
void strokeShape(cairo_t* cr, const Shape& shape, Rgb line, double lineWidth);
// Fills the shape, clipped to nothing else.
void fillShape(cairo_t* cr, const Shape& shape, Rgb fill, double alpha = 1.0);

// Runs `inside` with the clip set to `shape` (state saved and restored).
void clipped(cairo_t* cr, const Shape& shape, const std::function<void()>& inside);

// Path builders (they add to the current path).
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotation = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// Mirrors drawing about the vertical line x = axis for the duration of `draw`.
void mirrored(cairo_t* cr, double axis, const std::function<void()>& draw);
// Draws once as given and once mirrored about x = axis (symmetric parts).
void symmetric(cairo_t* cr, double axis, const std::function<void()>& draw);

// A small deterministic generator for patterns (sparkles, dots, stars).
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  double next();  // in [0, 1)
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint32_t state_;
};

}  // namespace quilmera::art
