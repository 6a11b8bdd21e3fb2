// Editor speed on the packaged "Editor" scene: opening the largest category's
// options panel (every slot made from templates, every picture loaded), and
// dressing ten options, each against the peer of one plain editor frame (the
// 60-per-second budget is 16.7 ms a frame). Opening is measured with the
// sprite sets cold (first opening after start) and cached, plus the drawn
// frame that shows the new panel. The window benchmarks run the same scene
// in the default 540 × 960 window (under Xvfb; SDL's offscreen video driver
// stands in without a display): idle, dressing and scrolling frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_app.h"
#include "catalogue/sprite_naming.h"
#include "editor/control_juego.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kLargest = "cabelloFrente";  // 1 + 44 base + 6 second-set slots

// The editor scene on a private store, past its start-up: headless at the
// reference size, or in the default window.
struct EditorRun {
  explicit EditorRun(bool window) : app(bench::startApp(window, window ? "editor-window" : "editor")) {
    app->loadScene("Editor");
    engine = &app->engine();
    frames(1);
    control = static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
    // The reward screen opens over the editor at start; a user closes it first.
    if (platform::SceneObject* shop = engine->scenes().find("tienda"))
      if (platform::SceneObject* close = shop->findByPath("Card/btnClose"))
        if (auto* button = close->get<platform::Button>()) button->press();
    frames(60);
  }
  void frames(int n) { bench::runFrames(*engine, n, kFrame); }
  // Opens the category's panel as its bar button does, then lets the frame end.
  void open(const std::string& category) {
    control->ConstruirPanelCategoria(category);
    frames(1);
  }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
  ControlJuego* control = nullptr;
};

EditorRun& run() {
  static EditorRun r(false);
  return r;
}

EditorRun& windowRun() {
  static EditorRun r(true);
  return r;
}

void BM_EditorFrame(benchmark::State& state) {
  EditorRun& r = run();
  for (auto _ : state) r.frames(1);
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

// Opening the largest panel; "boca" is opened in between so each opening builds anew.
void BM_OpenLargestPanel(benchmark::State& state) {
  EditorRun& r = run();
  const bool cold = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    r.open("boca");
    if (cold) r.app->services().resources().clearCache();
    state.ResumeTiming();
    r.open(kLargest);
  }
  state.SetLabel(cold ? "sets from disk" : "sets cached");
}
BENCHMARK(BM_OpenLargestPanel)->Arg(0)->Arg(1)->ArgNames({"cold"})->Unit(benchmark::kMillisecond);

// Opening the largest panel and drawing the frame that shows it.
void BM_OpenLargestPanelAndDraw(benchmark::State& state) {
  EditorRun& r = run();
  for (auto _ : state) {
    state.PauseTiming();
    r.open("boca");
    r.engine->drawNow();
    state.ResumeTiming();
    r.open(kLargest);
    r.engine->drawNow();
  }
}
BENCHMARK(BM_OpenLargestPanelAndDraw)->Unit(benchmark::kMillisecond);

// Opens the largest panel and finds ten of its options (every fourth slot);
// false, with the benchmark marked skipped, when the panel lacks them.
bool largestPanelOptions(benchmark::State& state, EditorRun& r, platform::SceneObject* (&buttons)[10]) {
  r.open(kLargest);
  for (int i = 0; i < 10; ++i) {
    buttons[i] = r.engine->scenes().find(catalogue::spriteName(kLargest, i * 4));
    if (buttons[i] == nullptr) {
      state.SkipWithError("the largest panel's options are missing");
      return false;
    }
  }
  return true;
}

void dress(EditorRun& r, platform::SceneObject* button) {
  r.engine->setCurrentSelection(button);
  r.control->CambiarItem(kLargest);
}

// Ten options of the open panel pressed one after another, as their buttons do.
void BM_DressTenOptions(benchmark::State& state) {
  EditorRun& r = run();
  platform::SceneObject* buttons[10];
  if (!largestPanelOptions(state, r, buttons)) return;
  for (auto _ : state) {
    for (platform::SceneObject* b : buttons) dress(r, b);
  }
  auto* hair = r.engine->scenes().find(kLargest)->get<platform::Image>();
  if (!hair->sprite() || hair->sprite()->name() != catalogue::spriteName(kLargest, 36))
    state.SkipWithError("dressing did not reach the figure");
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_DressTenOptions)->Unit(benchmark::kMillisecond);

// A headless shot after a change: one option dressed, then the frame drawn.
void BM_HeadlessShotAfterDressing(benchmark::State& state) {
  EditorRun& r = run();
  platform::SceneObject* buttons[10];
  if (!largestPanelOptions(state, r, buttons)) return;
  int n = 0;
  for (auto _ : state) {
    dress(r, buttons[n++ % 10]);
    r.frames(1);
    r.engine->drawNow();
  }
}
BENCHMARK(BM_HeadlessShotAfterDressing)->Unit(benchmark::kMillisecond);

// The figure redrawn whole at a scale that holds still (its copies cached),
// against the figure rescaled every frame, back and forth between 1× and 1.5×
// (its copies made for the frame only). The copy cache's size before and
// after says whether memory stays flat.
void BM_RescaledFigure(benchmark::State& state) {
  EditorRun& r = run();
  platform::SceneObject* figure = r.engine->scenes().find("personaje");
  if (figure == nullptr) {
    state.SkipWithError("no figure in the editor scene");
    return;
  }
  const bool rescaled = state.range(0) == 1;
  const platform::Vec3 scale = figure->localScale();
  r.engine->drawNow();
  const double before = static_cast<double>(r.engine->renderer().copyBytes()) / (1 << 20);
  int n = 0;
  for (auto _ : state) {
    const int step = n++ % 100;
    const float k = rescaled ? 1 + 0.01f * (step <= 50 ? step : 100 - step) : 1;
    figure->setLocalScale({scale.x * k, scale.y * k, 1});
    r.frames(1);
    if (!rescaled) r.engine->renderer().invalidate();
    r.engine->drawNow();
  }
  figure->setLocalScale(scale);
  state.counters["copies_MiB_before"] = before;
  state.counters["copies_MiB_after"] = static_cast<double>(r.engine->renderer().copyBytes()) / (1 << 20);
  state.SetLabel(rescaled ? "rescaled every frame" : "scale held, whole frame recomposed");
}
BENCHMARK(BM_RescaledFigure)->Arg(0)->Arg(1)->ArgNames({"rescaled"})->Unit(benchmark::kMillisecond);

// Window frames: "idle" changes nothing, "dressing" puts on another option
// every frame, "scrolling" moves the options grid every frame.
void BM_WindowEditorFrame(benchmark::State& state) {
  EditorRun& r = windowRun();
  if (r.engine->isHeadless()) {
    state.SkipWithError("no window could be opened");
    return;
  }
  platform::SceneObject* buttons[10];
  if (!largestPanelOptions(state, r, buttons)) return;
  auto* scroll = r.engine->scenes().find(std::string("ScrollRectOpciones") + kLargest)->get<platform::ScrollView>();
  const int mode = static_cast<int>(state.range(0));
  int n = 0;
  for (auto _ : state) {
    if (mode == 1) dress(r, buttons[n % 10]);
    if (mode == 2 && scroll) scroll->setOffset({0, static_cast<float>((n % 40) * 12)});
    ++n;
    r.frames(1);
  }
  state.SetLabel(mode == 0 ? "idle" : mode == 1 ? "dressing" : "scrolling");
}
// CPU of the whole process: the window's renderer may work on threads of its own.
BENCHMARK(BM_WindowEditorFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgNames({"mode"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
