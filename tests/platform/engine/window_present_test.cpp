// The window presents a frame only when it differs from the last one shown,
// or when the window system asks for its pixels again (expose, resize).
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/engine/image.h"

namespace quilmera::platform {
namespace {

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

  for (Uint8 which : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
    const auto before = e->framesPresented();
    pushWindowEvent(which);
    frames(*e, 3);
    EXPECT_EQ(e->framesPresented(), before + 1) << "window event " << int(which);
  }
}

}  // namespace
}  // namespace quilmera::platform
