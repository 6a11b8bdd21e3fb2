// The keyboard's cost as a screen grows: an arrow key and Tab in a scrolled
// grid of 10, 100 and 1,000 buttons, beside a tap on the same grid and a
// frame with no input (the peers).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll_view.h"

namespace quilmera::platform {
namespace {

constexpr double kFrame = 1.0 / 60;

// A 1080 × 1200 view scrolling a grid of four 250 × 250 buttons a row, as
// the gallery and the options lay out their cells.
std::unique_ptr<Engine> grid(int buttons) {
  auto engine = std::make_unique<Engine>();
  SceneObject& view = engine->scenes().createRoot("View");
  view.setSize({1080, 1200});
  view.add<Image>();
  auto& scroll = view.add<ScrollView>();
  SceneObject& content = view.createChild("Content");
  content.setLayout({{1080, 1200}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}});
  auto& layout = content.add<GridLayout>();
  layout.cellSize = {250, 250};
  layout.constraint = GridLayout::Constraint::FixedColumns;
  layout.constraintCount = 4;
  scroll.setContent(content.handle());
  for (int i = 0; i < buttons; ++i) {
    SceneObject& b = content.createChild("Cell" + std::to_string(i));
    b.setSize({250, 250});
    b.add<Image>();
    b.add<Button>();
  }
  engine->runFrame(kFrame);
  return engine;
}

void key(Engine& engine, const char* chord) {
  engine.input().keyPressed(*KeyChord::parse(chord));
  engine.runFrame(kFrame);
}

void perKey(benchmark::State& state) {
  state.counters["keys_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Down and up in turn, so the focus stays in the grid's first rows.
void BM_ArrowKey(benchmark::State& state) {
  auto engine = grid(static_cast<int>(state.range(0)));
  key(*engine, "tab");
  bool down = true;
  for (auto _ : state) {
    key(*engine, down ? "down" : "up");
    down = !down;
  }
  perKey(state);
}

// Tab walks on through the whole grid, scrolling it as it goes.
void BM_TabKey(benchmark::State& state) {
  auto engine = grid(static_cast<int>(state.range(0)));
  for (auto _ : state) key(*engine, "tab");
  perKey(state);
}

// Peer: a tap on the first cell (a touch's hit tests: down, then up).
void BM_Tap(benchmark::State& state) {
  auto engine = grid(static_cast<int>(state.range(0)));
  const Vec2 at{135, 1435};  // touches count from the lower left
  for (auto _ : state) {
    engine->input().touchDown(0, at);
    engine->runFrame(kFrame);
    engine->input().touchUp(0, at);
    engine->runFrame(kFrame);
  }
  perKey(state);
}

// Peer: a frame with no input.
void BM_Frame(benchmark::State& state) {
  auto engine = grid(static_cast<int>(state.range(0)));
  for (auto _ : state) engine->runFrame(kFrame);
  perKey(state);
}

BENCHMARK(BM_ArrowKey)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabKey)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tap)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quilmera::platform
