// Image masks: an image shows only where its mask lets it (inverted: only
// where it does not), the mask follows its frame object, turned images are
// masked too, and an unchanged mask is not recomputed.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/image_mask.h"
#include "platform/engine/render/renderer.h"

namespace quilmera::platform {
namespace {

// The reference screen (1920 units high) on 200 pixels: scene units per pixel.
constexpr float kUnit = 1920.0f / 200.0f;

// A 64 × 64 rounded square, opaque inside, antialiased at the corners.
SpritePtr roundedSquare() {
  Bitmap b(64, 64);
  const float r = 20;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float cx = std::clamp(x + 0.5f, r, 64 - r), cy = std::clamp(y + 0.5f, r, 64 - r);
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      std::uint8_t* p = b.pixel(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(r + 0.5f - d, 0.0f, 1.0f) * 255));
    }
  return Sprite::fromBitmap("rounded", b);
}

// A 4 × 4 picture of four colours, so any misplaced pixel shows.
SpritePtr quarters() {
  Bitmap b(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      std::uint8_t* p = b.pixel(x, y);
      p[0] = x < 2 ? 230 : 20, p[1] = y < 2 ? 200 : 40, p[2] = 120, p[3] = 255;
    }
  return Sprite::fromBitmap("quarters", b);
}

SceneObject& imageAt(Engine& e, const std::string& name, SpritePtr s, Vec3 pos, Vec2 size) {
  SceneObject& o = e.scenes().createRoot(name);
  o.setLocalPosition(pos);
  o.setSize(size);
  o.add<Image>().setSprite(std::move(s));
  return o;
}

struct Case {
  const char* what;
  bool inverted;
  bool siblingFrame;  // the mask fills another object's rect, moved off-centre
  float turn;         // degrees the image is turned about z
};

// Where the mask's coverage is 0 the frame equals the background alone;
// where it is full, the frame equals the image drawn without a mask.
TEST(ImageMask, PixelsOutsideTheShapeAreUntouchedAndInsideAreTheImage) {
  const Case cases[] = {
      {"inside, own rect", false, false, 0},        {"inverted, own rect", true, false, 0},
      {"inside, a sibling's rect", false, true, 0}, {"inverted, a sibling's rect", true, true, 0},
      {"inside, image turned", false, true, 30},    {"inverted, image turned", true, true, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Engine> e = Engine::headless(200, 200);
    e->renderer().clearColour = {0.1f, 0.2f, 0.9f, 1};
    const Vec3 framePos = c.siblingFrame ? Vec3{30 * kUnit, -20 * kUnit, 0} : Vec3{0, 0, 0};
    const Vec2 frameSize{90 * kUnit, 90 * kUnit};

    // The coverage as the screen shows it: the mask picture drawn white on black.
    e->renderer().clearColour = {0, 0, 0, 1};
    SceneObject& probe = imageAt(*e, "Probe", roundedSquare(), framePos, frameSize);
    const Bitmap coverage = e->readScreen();
    probe.destroy();
    e->runFrame(0);
    e->renderer().clearColour = {0.1f, 0.2f, 0.9f, 1};
    const Bitmap background = e->readScreen();

    SceneObject& img = imageAt(*e, "Img", quarters(), {0, 0, 0}, {120 * kUnit, 120 * kUnit});
    if (c.turn != 0) img.setLocalRotation(Quat::aboutZ(c.turn));
    const Bitmap whole = e->readScreen();

    SceneObject* frame = &img;
    if (c.siblingFrame) {
      frame = &e->scenes().createRoot("Frame");
      frame->setLocalPosition(framePos);
      frame->setSize(frameSize);
    } else {
      img.setSize(frameSize);
    }
    const Bitmap unmaskedInFrame = e->readScreen();
    ImageMask& mask = img.add<ImageMask>();
    mask.setSprite(roundedSquare());
    mask.setInverted(c.inverted);
    if (c.siblingFrame) mask.setFrame(frame->handle());
    const Bitmap masked = e->readScreen();
    const Bitmap& unmasked = c.siblingFrame ? whole : unmaskedInFrame;

    int shown = 0, hidden = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const int k = coverage.pixel(x, y)[0];
        if (k != 0 && k != 255) continue;  // the antialiased edge
        const bool through = (k == 255) != c.inverted;
        const Bitmap& want = through ? unmasked : background;
        ++(through ? shown : hidden);
        for (int ch = 0; ch < 3; ++ch)
          ASSERT_EQ(masked.pixel(x, y)[ch], want.pixel(x, y)[ch])
              << "at " << x << "," << y << (through ? " (shown)" : " (hidden)");
      }
    EXPECT_GT(shown, 500);
    EXPECT_GT(hidden, 500);
  }
}

TEST(ImageMask, FollowsItsFrameAndCostsNothingWhileUnchanged) {
  std::unique_ptr<Engine> e = Engine::headless(200, 200);
  e->renderer().clearColour = {0, 0, 0, 1};
  Bitmap white(1, 1);
  std::fill(white.rgba.begin(), white.rgba.end(), 255);
  SceneObject& img = imageAt(*e, "Img", Sprite::fromBitmap("w", white), {0, 0, 0}, {150 * kUnit, 150 * kUnit});
  SceneObject& frame = e->scenes().createRoot("Hole");
  frame.setSize({40 * kUnit, 40 * kUnit});
  frame.setLocalPosition({-40 * kUnit, 0, 0});
  ImageMask& mask = img.add<ImageMask>();
  mask.setSprite(roundedSquare());
  mask.setInverted(true);
  mask.setFrame(frame.handle());
  auto lum = [](const Bitmap& b, int x, int yFromBottom) { return b.pixel(x, b.height - 1 - yFromBottom)[0]; };

  Bitmap b = e->readScreen();
  EXPECT_EQ(lum(b, 60, 100), 0);  // the hole
  EXPECT_EQ(lum(b, 140, 100), 255);

  // Recomposing the same scene takes every picture, the masked one too, from the caches.
  const auto misses = e->renderer().stats().cacheMisses;
  e->renderer().invalidate();
  e->readScreen();
  EXPECT_EQ(e->renderer().stats().cacheMisses, misses);

  frame.setLocalPosition({40 * kUnit, 0, 0});  // the hole moves with its frame
  b = e->readScreen();
  EXPECT_EQ(lum(b, 60, 100), 255);
  EXPECT_EQ(lum(b, 140, 100), 0);

  mask.setSprite(nullptr);  // no mask picture: the image draws whole
  b = e->readScreen();
  EXPECT_EQ(lum(b, 140, 100), 255);
}

}  // namespace
}  // namespace quilmera::platform
