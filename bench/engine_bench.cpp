// Engine speed: composing a busy 1080 × 1920 frame (400 images of 256 × 256
// sprites, half tinted, some mirrored, 60 labels) with the caches against the
// naive path that scales and tints every image anew, and finding by name in a
// tree of 5,000 objects against a peer that walks hidden objects as well.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"

namespace quilmera::platform {
namespace {

SpritePtr makeSprite(int seed) {
  Bitmap b(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      std::uint8_t* p = b.pixel(x, y);
      const int dx = x - 128, dy = y - 128;
      p[0] = static_cast<std::uint8_t>(x + seed * 40);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = static_cast<std::uint8_t>(seed * 70);
      p[3] = dx * dx + dy * dy < 120 * 120 ? (dx * dx + dy * dy < 100 * 100 ? 255 : 128) : 0;
    }
  return Sprite::fromBitmap("s" + std::to_string(seed), b);
}

// 400 images shown at 300 × 300 (scaled), half tinted, every fifth mirrored, 60 labels.
void buildBusyScene(Engine& engine) {
  SpritePtr sprites[4] = {makeSprite(0), makeSprite(1), makeSprite(2), makeSprite(3)};
  SceneObject& root = engine.scenes().createRoot("Canvas");
  for (int i = 0; i < 400; ++i) {
    SceneObject& o = root.createChild("img" + std::to_string(i));
    o.setLocalPosition({static_cast<float>((i % 20) * 50 - 480), static_cast<float>((i / 20) * 90 - 860), 0});
    o.setSize({300, 300});
    Image& img = o.add<Image>();
    img.setSprite(sprites[i % 4]);
    if (i % 2) img.setColour({0.9f, 0.6f, 0.3f + (i % 7) * 0.1f, 1});
    if (i % 5 == 0) o.setLocalRotation(Quat::mirror());
  }
  for (int i = 0; i < 60; ++i) {
    SceneObject& o = root.createChild("lbl" + std::to_string(i));
    o.setLocalPosition({0, static_cast<float>(i * 30 - 900), 0});
    o.setSize({900, 60});
    Label& l = o.add<Label>();
    TextStyle st;
    st.size = 36;
    l.setStyle(st);
    l.setText("Label number " + std::to_string(i));
  }
}

enum class Redraw { OneImageMoves, EverythingRecomposed };

// Steady state. OneImageMoves: one image moves each frame (a drag), so only
// the changed area is recomposed. EverythingRecomposed: the whole frame is
// composed anew each time (what a scroll or a scene switch costs).
void composeFrames(benchmark::State& state, bool caches, Redraw redraw) {
  auto engine = Engine::headless(1080, 1920);
  engine->renderer().useCaches = caches;
  buildBusyScene(*engine);
  SceneObject* mover = engine->scenes().find("img7");
  // First frame: nothing cached yet.
  const auto t0 = std::chrono::steady_clock::now();
  engine->drawNow();
  const double first = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  int n = 0;
  for (auto _ : state) {
    mover->setLocalPosition({static_cast<float>(n++ % 50), 0, 0});
    if (redraw == Redraw::EverythingRecomposed) engine->renderer().invalidate();
    engine->drawNow();
  }
  state.counters["first_frame_ms"] = first * 1000;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BusyFrame_OneImageMoves_Cached(benchmark::State& state) {
  composeFrames(state, true, Redraw::OneImageMoves);
}
void BM_BusyFrame_FullRecompose_Cached(benchmark::State& state) {
  composeFrames(state, true, Redraw::EverythingRecomposed);
}
// The naive peer: no caches at all, every image scaled and tinted every frame.
void BM_BusyFrame_Naive(benchmark::State& state) { composeFrames(state, false, Redraw::EverythingRecomposed); }
BENCHMARK(BM_BusyFrame_OneImageMoves_Cached)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BusyFrame_FullRecompose_Cached)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BusyFrame_Naive)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A still scene: the engine reuses the composed frame (editor idle, `shot` twice).
void BM_ReadUnchangedFrame(benchmark::State& state) {
  auto engine = Engine::headless(1080, 1920);
  buildBusyScene(*engine);
  engine->drawNow();
  for (auto _ : state) engine->drawNow();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadUnchangedFrame)->Unit(benchmark::kMicrosecond);

// The window path at the default 540 × 960: compose, upload and present a
// frame with one image moving (an editor drag). Without a display (no
// DISPLAY, e.g. outside Xvfb) SDL's offscreen video driver stands in.
void BM_WindowFrame_540x960(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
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
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowFrame_540x960)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// 5,000 objects: 50 panels of 100, every other panel hidden; the looked-up
// names sit late in the tree.
void buildBigTree(Engine& engine) {
  SceneObject& root = engine.scenes().createRoot("Root");
  for (int p = 0; p < 50; ++p) {
    SceneObject& panel = root.createChild("panel" + std::to_string(p));
    for (int i = 0; i < 99; ++i) panel.createChild("item" + std::to_string(p) + "_" + std::to_string(i));
    if (p % 2) panel.setActive(false);
  }
}

void BM_FindShownByName(benchmark::State& state) {
  Engine engine;
  buildBigTree(engine);
  for (auto _ : state) benchmark::DoNotOptimize(engine.scenes().find("item48_98"));
  state.counters["lookups_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_FindDescendantIncludingHidden(benchmark::State& state) {
  Engine engine;
  buildBigTree(engine);
  SceneObject* root = engine.scenes().find("Root");
  for (auto _ : state) benchmark::DoNotOptimize(root->findDescendant("item48_98"));
  state.counters["lookups_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindShownByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindDescendantIncludingHidden)->Unit(benchmark::kMicrosecond);

// A logic frame (no reader): what `wait 4` costs per frame headless.
void BM_LogicFrame(benchmark::State& state) {
  auto engine = Engine::headless(1080, 1920);
  buildBusyScene(*engine);
  for (auto _ : state) engine->runFrame(1.0 / 60);
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LogicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quilmera::platform
