// Engine speed beside the drawing (drawing_bench.cpp): a still busy scene
// read again, a logic frame of it, and finding by name in a tree of 5,000
// objects against a peer that walks hidden objects as well.
#include <benchmark/benchmark.h>

#include <string>

#include "drawing_scenes.h"
#include "platform/engine/core/engine.h"

namespace quilmera::platform {
namespace {
using bench::buildBusyScene;

// A still scene: the engine reuses the composed frame (editor idle, `shot` twice).
void BM_ReadUnchangedFrame(benchmark::State& state) {
  auto engine = Engine::headless(1080, 1920);
  buildBusyScene(*engine);
  engine->drawNow();
  for (auto _ : state) engine->drawNow();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadUnchangedFrame)->Unit(benchmark::kMicrosecond);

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
  state.counters["lookups_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_FindDescendantIncludingHidden(benchmark::State& state) {
  Engine engine;
  buildBigTree(engine);
  SceneObject* root = engine.scenes().find("Root");
  for (auto _ : state) benchmark::DoNotOptimize(root->findDescendant("item48_98"));
  state.counters["lookups_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindShownByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindDescendantIncludingHidden)->Unit(benchmark::kMicrosecond);

// A logic frame (no reader): what `wait 4` costs per frame headless.
void BM_LogicFrame(benchmark::State& state) {
  auto engine = Engine::headless(1080, 1920);
  buildBusyScene(*engine);
  for (auto _ : state) engine->runFrame(1.0 / 60);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LogicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quilmera::platform
