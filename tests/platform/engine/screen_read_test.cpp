// Scaled screen reads: orientation, bilinear averages, edges clamped to the
// rect, the part outside the frame black, and agreement with the plain read.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/screen_read.h"

namespace quilmera::platform {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A frame whose pixel (x, row from the top) has red = 10 x and green = 10 row.
SurfacePtr gradientFrame(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  for (int y = 0; y < h; ++y) {
    // The pitch counts bytes and may exceed w * 4, so the row offset is added to a byte pointer
    // before the cast to pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    // Blue is a constant 7, which tells a frame pixel from the black outside. Red and green must
    // stay below 256 to keep out of the neighbouring channel, so x and y may go up to 25.
    for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | (10u * x) << 16 | (10u * y) << 8 | 7u;
  }
  return s;
}

struct Read {
  const char* what;
  int x, y, w, h;  // the rect, y from the bottom
  int outW, outH;
  int px, py;  // a pixel of the result (row from the top)
  int red, green, blue;
};

// Samples sit at pixel centres: when doubling, output 3 reads (3 + 0.5) / 2 - 0.5 = 1.25, giving
// 12.5. Output 0 of the rect starting at x = 2 falls a quarter pixel before it; clamping gives 20,
// where blending with the neighbour would give 17.5. With y counted from the bottom, y = 1 and h =
// 3 cover rows 2 to 4 from the top.
TEST(ScreenRead, ScalesBilinearlyWithTheRectsEdgesClampedAndTheOutsideBlack) {
  const SurfacePtr frame = gradientFrame(8, 6);
  const Read cases[] = {
      {"same size: the top row of the rect comes first", 2, 1, 4, 3, 4, 3, 1, 0, 30, 20, 7},
      {"same size: the bottom row last", 2, 1, 4, 3, 4, 3, 3, 2, 50, 40, 7},
      {"halved: each pixel averages a 2 x 2 block", 0, 0, 8, 6, 4, 3, 1, 1, 25, 25, 7},
      {"doubled: samples between pixels are blended", 0, 0, 8, 6, 16, 12, 3, 3, 12, 12, 7},
      {"doubled: the first sample is clamped at the rect's edge", 2, 0, 4, 6, 8, 12, 0, 0, 20, 0, 7},
      {"rect partly left of the frame: black there", -2, 0, 4, 6, 4, 6, 0, 0, 0, 0, 0},
      {"rect partly left of the frame: the frame's pixels inside", -2, 0, 4, 6, 4, 6, 3, 0, 10, 0, 7},
      {"rect above the frame: black", 0, 6, 8, 2, 8, 2, 4, 1, 0, 0, 0},
  };
  for (const Read& c : cases) {
    Bitmap out(c.outW, c.outH);
    readScaled(*frame, c.x, c.y, c.w, c.h, out);
    const std::uint8_t* p = out.pixel(c.px, c.py);
    // One step of tolerance leaves the rounding of halves such as 12.5 open; blue is the same all
    // over the frame, so it must match exactly.
    EXPECT_NEAR(p[0], c.red, 1) << c.what;
    EXPECT_NEAR(p[1], c.green, 1) << c.what;
    EXPECT_EQ(p[2], c.blue) << c.what;
    EXPECT_EQ(p[3], 255) << c.what;
  }
}

TEST(ScreenRead, AnEmptyRectOrBitmapReadsNothing) {
  const SurfacePtr frame = gradientFrame(8, 6);
  Bitmap out(2, 2);
  readScaled(*frame, 0, 0, 0, 6, out);
  readScaled(*frame, 0, 0, 8, -1, out);
  // A read would have set alpha to 255 even outside the frame, so 0 shows that nothing was
  // written.
  EXPECT_EQ(out.pixel(0, 0)[3], 0) << "left untouched";
  Bitmap none;
  readScaled(*frame, 0, 0, 8, 6, none);
  EXPECT_TRUE(none.empty());
}

TEST(ScreenRead, AtItsOwnSizeTheScaledReadIsThePlainRead) {
  auto engine = Engine::headless(60, 90);
  Bitmap b(3, 3);
  for (int i = 0; i < 9; ++i) {
    std::uint8_t* p = b.pixel(i % 3, i / 3);
    // Red rises from 0 to 224 and green falls from 255 to 95, so all nine pixels differ and a
    // flipped or shifted read would show.
    p[0] = static_cast<std::uint8_t>(i * 28), p[1] = static_cast<std::uint8_t>(255 - i * 20), p[2] = 90, p[3] = 255;
  }
  SceneObject& o = engine->scenes().createRoot("Picture");
  o.setSize({700, 900});
  o.add<Image>().setSprite(Sprite::fromBitmap("nine", b));
  const Bitmap plain = engine->readScreen(5, 10, 40, 50);
  Bitmap scaled(40, 50);
  engine->readScreen(5, 10, 40, 50, scaled);
  // At equal sizes each sample lands on a pixel centre, so nothing is blended and the bytes must
  // match without tolerance.
  EXPECT_EQ(scaled.rgba, plain.rgba);
  const Bitmap small = engine->readScreenScaled(5, 10, 40, 50, 20, 25);
  EXPECT_EQ(small.width, 20);
  EXPECT_EQ(small.height, 25);
}

}  // namespace
}  // namespace quilmera::platform
