// Drawing speed, each figure beside SDL2's own renderer drawing the same
// scene from textures prepared before the loop (the peer):
// - the busy 1080 × 1920 frame (400 images of 256 × 256 sprites shown at
//   300 × 300, half tinted, every fifth mirrored, 60 labels) composed anew,
//   with one image moving, and with the caches off (everything scaled and
//   tinted every frame);
// - 16 props of 300 × 300 rotated, redrawn while they turn (a new angle every
//   frame) and while they hold still;
// - the busy scene in the 540 × 960 window with one image moving, beside SDL's
//   accelerated renderer (OpenGL under Xvfb) in a window of the same size
//   (CPU of the whole process: Mesa's renderer works on threads of its own).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "drawing_scenes.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/text_raster.h"

namespace quilmera::platform {
namespace {
using namespace bench;

// ---- ours

void BM_BusyFrame(benchmark::State& state) {
  auto engine = Engine::headless(1080, 1920);
  const int mode = static_cast<int>(state.range(0));
  engine->renderer().useCaches = mode != 2;
  buildBusyScene(*engine);
  SceneObject* mover = engine->scenes().find("img7");
  engine->drawNow();
  int n = 0;
  for (auto _ : state) {
    mover->setLocalPosition({static_cast<float>(n++ % 50), 0, 0});
    if (mode != 1) engine->renderer().invalidate();
    engine->drawNow();
  }
  state.SetLabel(mode == 0 ? "recomposed" : mode == 1 ? "one image moves" : "no caches");
}
BENCHMARK(BM_BusyFrame)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"mode"})->Unit(benchmark::kMillisecond);

// The first frame of a fresh busy scene: every copy scaled and tinted.
void BM_BusyFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = Engine::headless(1080, 1920);
    buildBusyScene(*engine);
    state.ResumeTiming();
    engine->drawNow();
  }
}
BENCHMARK(BM_BusyFirstFrame)->Unit(benchmark::kMillisecond);

// mode 0: the props turn every frame; mode 1: they hold still, the frame is recomposed.
void BM_RotatedProps(benchmark::State& state) {
  auto engine = Engine::headless(1080, 1920);
  buildProps(*engine);
  const bool turning = state.range(0) == 0;
  std::vector<SceneObject*> props;
  for (int i = 0; i < kProps; ++i) props.push_back(engine->scenes().find("prop" + std::to_string(i)));
  engine->drawNow();
  int n = 0;
  for (auto _ : state) {
    ++n;
    if (turning)
      for (int i = 0; i < kProps; ++i) props[i]->setLocalRotation(Quat::aboutZ(propAngle(i, n)));
    engine->renderer().invalidate();
    engine->drawNow();
  }
  state.SetLabel(turning ? "turning" : "still");
}
BENCHMARK(BM_RotatedProps)->Arg(0)->Arg(1)->ArgNames({"still"})->Unit(benchmark::kMillisecond);

// ---- SDL2's renderer, the peer

struct SdlDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// The scene-to-screen map, read through three points.
Affine2 viewOf(const Engine& engine) {
  const Vec2 o = engine.sceneToScreen({0, 0}), x = engine.sceneToScreen({1, 0}), y = engine.sceneToScreen({0, 1});
  return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

// One prepared texture drawn at a screen rect, tinted by colour modulation,
// turned (degrees clockwise, as SDL counts) and maybe mirrored.
struct SdlItem {
  SDL_Texture* texture;
  SDL_Rect rect;
  Colour tint;
  double angle = 0;
  bool mirrored = false;
};

// The scenes above as SDL draws them: textures made once from the same
// sprites (scaled to the size shown) and texts, linear filtering, alpha
// blending, rects from the same scene-to-screen view.
struct SdlScene {
  SDL_Renderer* renderer = nullptr;
  std::vector<SdlPtr<SDL_Texture>> textures;
  std::vector<SdlItem> items;
  std::map<std::tuple<const Sprite*, int, int>, SDL_Texture*> prepared;  // per sprite and shown size

  SDL_Texture* texture(SDL_Surface* s) {
    textures.emplace_back(SDL_CreateTextureFromSurface(renderer, s));
    SDL_SetTextureBlendMode(textures.back().get(), SDL_BLENDMODE_BLEND);
    return textures.back().get();
  }
  void addImages(Engine& engine, const SceneObject& root) {
    const Affine2 view = viewOf(engine);
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      const SceneObject& o = *root.child(i);
      const Image* img = o.get<Image>();
      if (!img) continue;
      const Affine2 m = view * root.localToParent() * o.localToParent();
      // The rect unturned about the same centre, and the turn of the map.
      const Vec2 centre = m.apply({0, 0});
      const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
      const RectF r = o.localRect();
      const int w = static_cast<int>(std::lround(r.w * sx)), h = static_cast<int>(std::lround(r.h * sy));
      const SDL_Rect rect{static_cast<int>(std::lround(centre.x)) - w / 2,
                          engine.renderer().fit().height - static_cast<int>(std::lround(centre.y)) - h / 2, w, h};
      // Prepared at the size shown, as our cached copies are: SDL only blends (and turns).
      SDL_Texture*& t = prepared[{img->sprite().get(), w, h}];
      if (!t) {
        SdlPtr<SDL_Surface> scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_SoftStretchLinear(img->sprite()->surface(), nullptr, scaled.get(), nullptr);
        t = texture(scaled.get());
      }
      const bool mirrored = m.a * m.d - m.b * m.c < 0;
      const double angle = -std::atan2(m.b, mirrored ? -m.a : m.a) * 180.0 / 3.14159265358979;
      items.push_back({t, rect, img->colour(), angle, mirrored});
    }
  }
  void addLabels(Engine& engine, const SceneObject& root) {
    TextRaster raster;
    const Affine2 view = viewOf(engine);
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      const SceneObject& o = *root.child(i);
      const Label* l = o.get<Label>();
      if (!l) continue;
      const int px = static_cast<int>(std::lround(l->style().size * std::sqrt(std::fabs(view.a * view.d))));
      SdlPtr<SDL_Surface> s(raster.render(l->text(), px, false, HAlign::Centre, 0));
      if (!s) continue;
      const Vec2 centre = (view * root.localToParent() * o.localToParent()).apply({0, 0});
      const SDL_Rect rect{static_cast<int>(centre.x) - s->w / 2,
                          engine.renderer().fit().height - static_cast<int>(centre.y) - s->h / 2, s->w, s->h};
      items.push_back({texture(s.get()), rect, l->style().colour});
    }
  }
  void draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const SdlItem& it : items) {
      SDL_SetTextureColorMod(it.texture, static_cast<Uint8>(it.tint.r * 255), static_cast<Uint8>(it.tint.g * 255),
                             static_cast<Uint8>(it.tint.b * 255));
      SDL_SetTextureAlphaMod(it.texture, static_cast<Uint8>(it.tint.a * 255));
      if (it.angle == 0 && !it.mirrored) SDL_RenderCopy(renderer, it.texture, nullptr, &it.rect);
      else
        SDL_RenderCopyEx(renderer, it.texture, nullptr, &it.rect, it.angle, nullptr,
                         it.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
  }
};

// SDL's software renderer into a 1080 × 1920 surface.
struct SoftwarePeer {
  SoftwarePeer() : engine(Engine::headless(1080, 1920)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    target.reset(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(target.get()));
    scene.renderer = renderer.get();
  }
  std::unique_ptr<Engine> engine;
  SdlPtr<SDL_Surface> target;
  SdlPtr<SDL_Renderer> renderer;
  SdlScene scene;
};

void BM_SdlSoftwarePeer_BusyFrame(benchmark::State& state) {
  SoftwarePeer peer;
  buildBusyScene(*peer.engine);
  const SceneObject& root = *peer.engine->scenes().find("Canvas");
  peer.scene.addImages(*peer.engine, root);
  peer.scene.addLabels(*peer.engine, root);
  for (auto _ : state) peer.scene.draw();
  state.SetLabel("SDL software renderer, prepared textures");
}
BENCHMARK(BM_SdlSoftwarePeer_BusyFrame)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwarePeer_RotatedProps(benchmark::State& state) {
  SoftwarePeer peer;
  buildProps(*peer.engine);
  peer.scene.addImages(*peer.engine, *peer.engine->scenes().find("Props"));
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (int i = 0; i < kProps; ++i) peer.scene.items[i].angle = -propAngle(i, n);
    peer.scene.draw();
  }
  state.SetLabel("SDL software renderer, prepared textures, turning");
}
BENCHMARK(BM_SdlSoftwarePeer_RotatedProps)->Unit(benchmark::kMillisecond);

// ---- the window

void useWindowDriver() {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

void BM_WindowBusyFrame_540x960(benchmark::State& state) {
  useWindowDriver();
  EngineOptions o;
  o.headless = false;
  o.width = 540;
  o.height = 960;
  Engine engine(o);
  if (engine.isHeadless()) {
    state.SkipWithError("no window could be opened");
    return;
  }
  buildBusyScene(engine);
  SceneObject* mover = engine.scenes().find("img7");
  int n = 0;
  for (auto _ : state) {
    mover->setLocalPosition({static_cast<float>(n++ % 50), 0, 0});
    engine.pollEvents();
    engine.runFrame(1.0 / 60);
  }
  state.SetLabel("ours, one image moves");
}
BENCHMARK(BM_WindowBusyFrame_540x960)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// SDL's accelerated renderer drawing the same scene in a window of the same
// size every frame (it keeps no picture of the last frame to reuse).
void BM_SdlAcceleratedPeer_WindowBusyFrame_540x960(benchmark::State& state) {
  useWindowDriver();
  EngineOptions o;  // lays the scene out for 540 × 960; draws nothing itself
  o.width = 540;
  o.height = 960;
  Engine engine(o);
  buildBusyScene(engine);
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SdlPtr<SDL_Window> window(SDL_CreateWindow("peer", 0, 0, 540, 960, 0));
  SdlPtr<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr);
  if (!renderer) {
    state.SkipWithError("no accelerated renderer");
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer.get(), &info);
  SdlScene scene;
  scene.renderer = renderer.get();
  const SceneObject& root = *engine.scenes().find("Canvas");
  scene.addImages(engine, root);
  scene.addLabels(engine, root);
  const int moverX = scene.items[7].rect.x;
  int n = 0;
  for (auto _ : state) {
    scene.items[7].rect.x = moverX + (n++ % 50) / 2;
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    scene.draw();
    SDL_RenderPresent(renderer.get());
  }
  scene.textures.clear();
  renderer.reset();
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state.SetLabel(std::string("SDL ") + info.name + ", prepared textures, one image moves");
}
BENCHMARK(BM_SdlAcceleratedPeer_WindowBusyFrame_540x960)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
}  // namespace quilmera::platform
