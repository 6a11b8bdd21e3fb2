// The text surface's box, the rule both text backends share: ink past the
// logical box widens it by at most a line's size, and a box wider than
// allowed keeps the part its alignment shows.
#include <gtest/gtest.h>

#include "platform/engine/render/text_surface_box.h"

namespace quilmera::platform {
namespace {

struct Case {
  const char* what;
  PixelBox logical, ink;
  HAlign align;
  int maxWidth, maxHeight;
  SurfaceBox expected;
};

TEST(TextSurfaceBox, HoldsInkWithinALineAndCutsByAlignment) {
  const Case cases[] = {
      {"ink inside the line boxes", {0, 0, 100, 20}, {2, 3, 90, 18}, HAlign::Left, 500, 500, {0, 0, 100, 20}},
      {"a descender and an italic overhang",
       {0, 0, 100, 20},
       {-3, 0, 104, 26},
       HAlign::Left,
       500,
       500,
       {-3, 0, 107, 26}},
      {"a tower of marks reaches one line size",
       {0, 0, 100, 20},
       {0, -5000, 100, 20},
       HAlign::Left,
       500,
       500,
       {0, -20, 100, 40}},
      {"too wide, left aligned", {0, 0, 300, 20}, {0, 0, 300, 20}, HAlign::Left, 200, 500, {0, 0, 200, 20}},
      {"too wide, centred", {0, 0, 300, 20}, {0, 0, 300, 20}, HAlign::Centre, 200, 500, {50, 0, 200, 20}},
      {"too wide, right aligned", {0, 0, 300, 20}, {0, 0, 300, 20}, HAlign::Right, 200, 500, {100, 0, 200, 20}},
      {"too tall", {0, 0, 100, 90}, {0, 0, 100, 90}, HAlign::Left, 500, 60, {0, 0, 100, 60}},
      {"nothing at all", {0, 0, 0, 0}, {0, 0, 0, 0}, HAlign::Left, 500, 500, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const SurfaceBox b = textSurfaceBox(c.logical, c.ink, 20, c.align, c.maxWidth, c.maxHeight);
    EXPECT_EQ(b.x0, c.expected.x0) << c.what;
    EXPECT_EQ(b.y0, c.expected.y0) << c.what;
    EXPECT_EQ(b.w, c.expected.w) << c.what;
    EXPECT_EQ(b.h, c.expected.h) << c.what;
  }
}

}  // namespace
}  // namespace quilmera::platform
