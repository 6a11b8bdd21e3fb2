// The affine blit against a plain per-pixel bilinear drawing in floating
// point, over a table of maps; the SSE2 and portable loops against each
// other; and turned images in the renderer: kept while they hold still,
// drawn the same from the copy as directly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/affine_blit.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/renderer.h"

namespace quilmera::platform {
namespace {

std::uint32_t* rowOf(SDL_Surface& s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch);
}

// A w × h premultiplied picture with hard edges, a soft disc, colour ramps
// and a transparent corner, in its border.
BorderedPicture picture(int w, int h) {
  BorderedPicture p = BorderedPicture::make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int a = x < w / 4 && y < h / 4 ? 0 : (x + y) % 7 == 0 ? 128 : 255;
      const int r = (x * 255 / std::max(1, w - 1)) * a / 255, g = (y * 255 / std::max(1, h - 1)) * a / 255,
                b = ((x ^ y) & 255) * a / 255;
      rowOf(*p.interior, y)[x] = std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
    }
  return p;
}

SurfacePtr frameOf(int w, int h) {
  SurfacePtr f(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) rowOf(*f, y)[x] = 0xFF000000u | std::uint32_t(x * 3 % 256) << 8 | (y * 5 % 256);
  return f;
}

// Per frame pixel: its centre mapped back, the four nearest picture pixels
// (transparent outside) weighted by distance, laid over in premultiplied alpha.
void referenceBlit(SDL_Surface& interior, SDL_Surface& frame, const Affine2& m, const PixelBox& clip) {
  const Affine2 inv = m.inverse();
  const auto tap = [&](int x, int y, int c) -> double {
    if (x < 0 || y < 0 || x >= interior.w || y >= interior.h) return 0;
    return (rowOf(interior, y)[x] >> (8 * c)) & 255;
  };
  const PixelBox box = cut(clip, {0, 0, frame.w, frame.h});
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      const Vec2 p = inv.apply({x + 0.5f, y + 0.5f});
      const double u = p.x - 0.5, v = p.y - 0.5;
      const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
      const double fx = u - i, fy = v - j;
      double s[4];
      for (int c = 0; c < 4; ++c)
        s[c] = (tap(i, j, c) * (1 - fx) + tap(i + 1, j, c) * fx) * (1 - fy) +
               (tap(i, j + 1, c) * (1 - fx) + tap(i + 1, j + 1, c) * fx) * fy;
      std::uint32_t& d = rowOf(frame, y)[x];
      std::uint32_t out = 0;
      for (int c = 0; c < 4; ++c) {
        const double under = (d >> (8 * c)) & 255;
        out |= std::uint32_t(std::lround(std::min(255.0, s[c] + under * (1 - s[3] / 255)))) << (8 * c);
      }
      d = out;
    }
}

// The largest difference of one channel between two frames.
int largestDifference(SDL_Surface& a, SDL_Surface& b) {
  int worst = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      for (int c = 0; c < 4; ++c)
        worst =
            std::max(worst, std::abs(int((rowOf(a, y)[x] >> (8 * c)) & 255) - int((rowOf(b, y)[x] >> (8 * c)) & 255)));
  return worst;
}

// Turn (degrees) and scale about the picture's centre, placed at (cx, cy).
Affine2 placed(int w, int h, float degrees, float sx, float sy, float cx, float cy) {
  const float r = degrees * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
  const Affine2 toCentre = Affine2::translate({-w / 2.0f, -h / 2.0f});
  const Affine2 turn{cs, sn, -sn, cs, 0, 0};
  return Affine2::translate({cx, cy}) * turn * Affine2::scale({sx, sy}) * toCentre;
}

struct BlitCase {
  const char* name;
  int w, h;
  float degrees, sx, sy, cx, cy;
};

TEST(AffineBlit, MatchesPerPixelBilinearAndBothLoopsAgree) {
  const BlitCase cases[] = {
      {"upright", 37, 23, 0, 1, 1, 60.3f, 50.6f},
      {"quarter turn", 37, 23, 90, 1, 1, 60, 50},
      {"half turn", 37, 23, 180, 1, 1, 61.5f, 49.25f},
      {"thirty degrees enlarged", 37, 23, 30, 2.5f, 2.5f, 60, 50},
      {"mirrored", 37, 23, 15, -1.5f, 1.5f, 60, 50},
      {"mirrored and flipped", 37, 23, 200, -1, -0.75f, 60, 50},
      {"uneven scale", 37, 23, 45, 3, 0.6f, 60, 50},
      {"tiny", 37, 23, 60, 0.05f, 0.05f, 60, 50},
      {"huge", 9, 7, 10, 40, 40, 60, 50},
      {"partly off the left and top", 37, 23, 33, 2, 2, 5, 3},
      {"partly off the right and bottom", 37, 23, -70, 2, 2, 118, 97},
      {"wholly off", 37, 23, 20, 1, 1, -300, 40},
      {"one pixel", 1, 1, 45, 9, 9, 60, 50},
  };
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.name);
    BorderedPicture p = picture(c.w, c.h);
    const Affine2 m = placed(c.w, c.h, c.degrees, c.sx, c.sy, c.cx, c.cy);
    const PixelBox clip{2, 1, 117, 99};
    SurfacePtr want = frameOf(120, 100), fast = frameOf(120, 100), portable = frameOf(120, 100);
    referenceBlit(*p.interior, *want, m, clip);
    affineBlit(*p.bordered, *fast, m, clip, BlitPath::Fastest);
    affineBlit(*p.bordered, *portable, m, clip, BlitPath::Portable);
    EXPECT_LE(largestDifference(*want, *fast), 3);
    EXPECT_EQ(largestDifference(*fast, *portable), 0);
  }
}

TEST(AffineBlit, FlatMapsAndEmptyClipsDrawNothing) {
  BorderedPicture p = picture(10, 10);
  SurfacePtr before = frameOf(40, 40), f = frameOf(40, 40);
  affineBlit(*p.bordered, *f, {0, 0, 0, 0, 20, 20}, {0, 0, 40, 40});
  affineBlit(*p.bordered, *f, {1, 2, 2, 4, 20, 20}, {0, 0, 40, 40});
  affineBlit(*p.bordered, *f, Affine2::translate({15, 15}), {30, 30, 10, 10});
  EXPECT_EQ(largestDifference(*before, *f), 0);
}

// A disc of radius 0.4 of the size, opaque inside, with a coloured ramp.
SpritePtr disc(int size) {
  Bitmap b(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = b.pixel(x, y);
      const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
      p[0] = static_cast<std::uint8_t>(x * 255 / size), p[1] = 90, p[2] = static_cast<std::uint8_t>(y * 255 / size);
      p[3] = dx * dx + dy * dy < 0.16f * size * size ? 255 : 0;
    }
  return Sprite::fromBitmap("disc", b);
}

int largestDifference(const Bitmap& a, const Bitmap& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
  return worst;
}

TEST(TurnedImages, KeptWhileStillAndDrawnAlikeFromTheCopy) {
  auto engine = Engine::headless(540, 960);
  SceneObject& o = engine->scenes().createRoot("prop");
  o.setSize({600, 600});
  o.setLocalRotation(Quat::aboutZ(37));
  Image& img = o.add<Image>();
  img.setSprite(disc(256));
  img.setColour({1, 0.8f, 0.6f, 1});
  Renderer& r = engine->renderer();

  // First frame of a turn: drawn directly. Second: its copy is made. Third: reused.
  const Bitmap direct = engine->readScreen();
  const auto missesBefore = r.stats().cacheMisses;
  r.invalidate();
  const Bitmap fromNewCopy = engine->readScreen();
  EXPECT_EQ(r.stats().cacheMisses, missesBefore + 1) << "the held turn's copy is made once";
  r.invalidate();
  const auto hitsBefore = r.stats().cacheHits;
  const Bitmap fromCopy = engine->readScreen();
  EXPECT_GT(r.stats().cacheHits, hitsBefore);
  EXPECT_LE(largestDifference(direct, fromNewCopy), 1);
  EXPECT_EQ(largestDifference(fromNewCopy, fromCopy), 0);

  // Turning every frame makes no copies: only the bordered picture, once.
  const auto missesTurning = r.stats().cacheMisses;
  for (int i = 0; i < 10; ++i) {
    o.setLocalRotation(Quat::aboutZ(40.0f + i));
    engine->readScreen();
  }
  EXPECT_EQ(r.stats().cacheMisses, missesTurning);

  // Moved by whole pixels the copy is reused at its new place.
  o.setLocalRotation(Quat::aboutZ(37));
  engine->readScreen();
  engine->readScreen();
  const float unit = 1920.0f / 960.0f;  // scene units per screen pixel
  o.setLocalPosition({7 * unit, -3 * unit, 0});
  const auto missesMoved = r.stats().cacheMisses;
  const Bitmap moved = engine->readScreen();
  EXPECT_EQ(r.stats().cacheMisses, missesMoved);
  int shifted = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) {
      const int fx = x - 7, fy = y - 3;
      if (fx < 0 || fy < 0 || fx >= 540 || fy >= 960) continue;
      for (int c = 0; c < 3; ++c)
        shifted = std::max(shifted, std::abs(int(moved.pixel(x, y)[c]) - int(fromCopy.pixel(fx, fy)[c])));
    }
  EXPECT_LE(shifted, 1);
}

}  // namespace
}  // namespace quilmera::platform
