// Live tinting: the packaged "Editor" scene in its default 540 × 960 window
// (under Xvfb; SDL's offscreen driver without a display) with the front hair
// open and the colour picker shown, the HSB square dragged every frame so the
// hair takes a new colour each frame, beside an idle frame of the same screen
// (the peer; 60 frames a second leave 16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench_app.h"
#include "editor/control_juego.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/ui/hsb_picker.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TintRun {
  TintRun() : app(bench::startApp(true, "colour")) {
    app->loadScene("Editor");
    engine = &app->engine();
    frames(1);
    engine->scenes().find("tienda")->setActive(false);
    auto* control = static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
    control->ConstruirPanelCategoria("cabelloFrente");
    engine->scenes().findAnyPreferShown("panel_colorPicker")->setActive(true);
    frames(3);
    picker = engine->scenes().findAnyPreferShown("panelHSB")->get<platform::HsbPicker>();
  }
  void frames(int n) { bench::runFrames(*engine, n, kFrame); }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
  platform::HsbPicker* picker = nullptr;
};

void BM_WindowTintFrame(benchmark::State& state) {
  static TintRun r;
  if (r.engine->isHeadless() || r.picker == nullptr) {
    state.SkipWithError("no window, or the scene lacks the HSB picker");
    return;
  }
  const bool dragging = state.range(0) == 1;
  int n = 0;
  for (auto _ : state) {
    // What a drag across the square reports each frame: a new saturation and brightness.
    if (dragging) r.picker->pick(0.6f, static_cast<float>(n % 50) / 50.0f, 1.0f - static_cast<float>(n % 30) / 60.0f);
    ++n;
    r.frames(1);
  }
  state.SetLabel(dragging ? "HSB drag tinting the front hair" : "idle, picker open");
}
BENCHMARK(BM_WindowTintFrame)->Arg(0)->Arg(1)->ArgNames({"drag"})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
