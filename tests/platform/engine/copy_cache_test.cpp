// The renderer's kept copies: least recently used out within the budget,
// the frame being built never loses its own, and a figure rescaled every
// frame does not fill the cache.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/copy_cache.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/renderer.h"

namespace quilmera::platform {
namespace {

// A copy of w × h pixels (4 bytes each).
SurfacePtr copyOf(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

constexpr std::size_t kTenByTen = 10 * 10 * 4;

TEST(CopyCache, DropsTheLeastRecentlyUsedOfEarlierFramesBeyondItsBudget) {
  CopyCache<std::string> cache(3 * kTenByTen);
  std::vector<SurfacePtr> dropped;
  for (const char* key : {"a", "b", "c"}) cache.put(key, copyOf(10, 10), dropped);
  cache.nextFrame();
  ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recent: "b" goes first
  cache.put("d", copyOf(10, 10), dropped);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_NE(cache.find("c"), nullptr);
  EXPECT_EQ(cache.bytes(), 3 * kTenByTen);
  ASSERT_EQ(dropped.size(), 1u);  // handed back, still a live surface
  EXPECT_EQ(dropped[0]->w, 10);

  // Within one frame nothing it used is dropped, even past the budget.
  cache.nextFrame();
  for (const char* key : {"a", "c", "d"}) ASSERT_NE(cache.find(key), nullptr);
  cache.put("e", copyOf(10, 10), dropped);
  EXPECT_EQ(cache.size(), 4u);
  EXPECT_EQ(cache.bytes(), 4 * kTenByTen);
  // The next frame's first copy brings it back within the budget.
  cache.nextFrame();
  cache.put("f", copyOf(10, 10), dropped);
  EXPECT_EQ(cache.bytes(), 3 * kTenByTen);
  EXPECT_NE(cache.find("f"), nullptr);

  // A copy bigger than the whole budget is returned for drawing, not kept.
  SDL_Surface* huge = cache.put("huge", copyOf(40, 40), dropped);
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(cache.find("huge"), nullptr);
  EXPECT_EQ(dropped.back().get(), huge);
  // Putting a key again replaces its copy.
  cache.put("f", copyOf(5, 5), dropped);
  EXPECT_EQ(cache.find("f")->w, 5);
  EXPECT_LE(cache.bytes(), cache.budget());
}

// A figure of three parts.
class RescaledFigure : public ::testing::Test {
 protected:
  void SetUp() override {
    Bitmap part(128, 192);
    for (std::size_t i = 0; i < part.rgba.size(); ++i) part.rgba[i] = static_cast<std::uint8_t>(i * 7);
    figure = &engine.scenes().createRoot("Figure");
    for (const char* name : {"cuerpo", "cabelloFrente", "camiseta"}) {
      SceneObject& o = figure->createChild(name);
      o.setSize({128, 192});
      o.add<Image>().setSprite(Sprite::fromBitmap(name, part));
    }
  }
  void drawAtScale(float s) {
    figure->setLocalScale({s, s, 1});
    engine.runFrame(1.0 / 60);
    engine.readScreen(0, 0, 1, 1);
  }
  std::unique_ptr<Engine> owned = Engine::headless(1080, 1920);
  Engine& engine = *owned;
  SceneObject* figure = nullptr;
};

TEST_F(RescaledFigure, CopyCacheStaysFlatWhileTheScaleChangesEveryFrame) {
  drawAtScale(1);
  ASSERT_GT(engine.renderer().copyBytes(), 0u);
  // A pinch back and forth between 1× and 2×: a new size in every frame.
  // Once it runs, each part is drawn from one kept picture and nothing grows.
  std::size_t pinching = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    const int step = frame % 200;
    drawAtScale(1 + 0.01f * (step <= 100 ? step : 200 - step));
    if (frame == 4) pinching = engine.renderer().copyBytes();
    if (frame > 4) {
      ASSERT_LE(engine.renderer().copyBytes(), pinching) << "frame " << frame;
    }
  }
  const std::size_t still = pinching;
  // Once the scale holds still its copies are kept again and reused.
  drawAtScale(1.5f);
  for (int still = 0; still < 3; ++still) {
    engine.renderer().invalidate();
    engine.readScreen(0, 0, 1, 1);
  }
  const std::size_t kept = engine.renderer().copyBytes();
  EXPECT_GT(kept, still);
  EXPECT_LE(kept, Renderer::kCopyBudget);
  const auto misses = engine.renderer().stats().cacheMisses;
  engine.renderer().invalidate();  // recompose: every part found in the cache
  engine.readScreen(0, 0, 1, 1);
  EXPECT_EQ(engine.renderer().stats().cacheMisses, misses);
}

// Frames mid-pinch come from the affine blit; the frame after a pinch ends
// shows exactly the scaled pixels again, even with nothing else changed.
TEST_F(RescaledFigure, APinchEndsOnTheSamePixelsAsTheScaleDrawnStill) {
  drawAtScale(1.2f);
  engine.renderer().invalidate();
  const Bitmap still = engine.readScreen(0, 0, 1080, 1920);
  for (int step = 0; step <= 20; ++step) drawAtScale(1 + 0.01f * step);
  EXPECT_NE(engine.renderer().readAll().rgba, still.rgba) << "the pinch drew the scaled copies";
  engine.runFrame(1.0 / 60);  // the scale held at 1.2
  EXPECT_EQ(engine.readScreen(0, 0, 1080, 1920).rgba, still.rgba);
}

}  // namespace
}  // namespace quilmera::platform
