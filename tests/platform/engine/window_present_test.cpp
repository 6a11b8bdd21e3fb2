// The window presents a frame only when it differs from the last one shown,
// or when the window system asks for its pixels again (expose, resize); what
// it shows after presents of only the changed rects is the composed frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/renderer.h"

namespace quilmera::platform {
namespace {

// Opens a small engine with a real window. Without a display it asks SDL for the offscreen driver,
// and the final 0 keeps a driver already chosen in the environment. The variable has to be set
// before the engine exists, since SDL reads it when video starts.
std::unique_ptr<Engine> windowEngine() {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  EngineOptions o;
  o.headless = false;
  o.width = 54;
  o.height = 96;
  return std::make_unique<Engine>(o);
}

void frames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) {
    e.pollEvents();
    e.runFrame(1.0 / 60);
  }
}

// Queues a made-up window event. SDL numbers windows from 1, so this is aimed at the first window
// opened. The engine sees it at the pollEvents of the next frames() call.
void pushWindowEvent(Uint8 which) {
  SDL_Event ev{};
  ev.type = SDL_WINDOWEVENT;
  ev.window.event = which;
  ev.window.windowID = 1;
  SDL_PushEvent(&ev);
}

TEST(WindowPresent, OnlyChangedOrExposedFramesReachTheScreen) {
  std::unique_ptr<Engine> e = windowEngine();
  if (e->isHeadless()) GTEST_SKIP() << "no window could be opened";
  SceneObject& box = e->scenes().createRoot("box");
  box.setSize({200, 200});
  Bitmap red(4, 4);
  // Four bytes a pixel: i is red and i + 3 is alpha.
  for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
  box.add<Image>().setSprite(Sprite::fromBitmap("red", red));
  frames(*e, 2);
  const auto shown = e->framesPresented();
  EXPECT_GE(shown, 1u);

  frames(*e, 10);
  EXPECT_EQ(e->framesPresented(), shown) << "an unchanged frame was presented";

  box.setLocalPosition({300, 0, 0});
  frames(*e, 1);
  EXPECT_EQ(e->framesPresented(), shown + 1) << "a moved image did not reach the screen";

  // Each event must cost exactly one present over three frames: the picture has not changed, so
  // the first frame answers the event and the other two add nothing.
  for (Uint8 which : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
    const auto before = e->framesPresented();
    pushWindowEvent(which);
    frames(*e, 3);
    EXPECT_EQ(e->framesPresented(), before + 1) << "window event " << int(which);
  }
}

// The window this process opened last (tests open one at a time).
SDL_Window* openWindow() {
  SDL_Window* last = nullptr;
  // Ids grow with each window and unknown ids give null, so the last hit is the newest window.
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) last = w;
  return last;
}

TEST(WindowPresent, ChangedRectsAloneKeepTheWindowEqualToTheFrame) {
  std::unique_ptr<Engine> e = windowEngine();
  if (e->isHeadless()) GTEST_SKIP() << "no window could be opened";
  SceneObject& root = e->scenes().createRoot("root");
  Bitmap spot(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      std::uint8_t* p = spot.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 32), p[1] = static_cast<std::uint8_t>(y * 32), p[2] = 200;
      // Every third diagonal is partly transparent, so blending over old pixels would show up as a
      // difference.
      p[3] = (x + y) % 3 ? 255 : 120;
    }
  const SpritePtr sprite = Sprite::fromBitmap("spot", spot);
  std::vector<SceneObject*> images;
  for (int i = 0; i < 4; ++i) {
    SceneObject& o = root.createChild("img" + std::to_string(i));
    o.setSize({300, 300});
    o.setLocalPosition({-300.0f + i * 200, -500.0f + i * 300, 0});
    o.add<Image>().setSprite(sprite);
    images.push_back(&o);
  }
  frames(*e, 1);
  SDL_Window* window = openWindow();
  ASSERT_NE(window, nullptr);
  // Moves, turns, tints and a hidden image: two separate small rects a frame.
  for (int step = 0; step < 12; ++step) {
    // Step 5 takes images 1 and 3 and tints them; step 4 takes 0 and 2 and turns them. Over 12
    // steps each pair gets each kind of change twice.
    for (SceneObject* o : {images[step % 2], images[2 + step % 2]}) {
      if (step % 3 == 0) o->setLocalPosition(o->localPosition() + Vec3{37, -23, 0});
      if (step % 3 == 1) o->setLocalRotation(Quat::aboutZ(step * 11.0f));
      if (step % 3 == 2) o->get<Image>()->setColour({1, 0.5f, 0.2f + step * 0.05f, 0.7f});
    }
    // Step 7 alters images 1 and 3, so hiding image 0 is a change of its own: its old pixels must
    // be cleared from the window.
    if (step == 7) images[0]->setActive(false);
    frames(*e, 1);
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    SDL_Surface* frame = e->renderer().frame();
    if (!shown || shown->format->BytesPerPixel != 4) GTEST_SKIP() << "the window shows its frame through a texture";
    ASSERT_EQ(shown->w, frame->w);
    ASSERT_EQ(shown->h, frame->h);
    int differing = 0;
    for (int y = 0; y < frame->h; ++y)
      for (int x = 0; x < frame->w; ++x) {
        // Rows are stepped in bytes by pitch, which may exceed the width times four. The mask
        // leaves the top byte out of the comparison.
        const auto pixel = [&](SDL_Surface* s) {
          return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x] &
                 0x00FFFFFFu;
        };
        differing += pixel(shown) != pixel(frame);
      }
    EXPECT_EQ(differing, 0) << "step " << step;
  }
}

}  // namespace
}  // namespace quilmera::platform
