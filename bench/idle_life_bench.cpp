// What the figures' idle life (breathing and blinking) costs in the default
// 540 × 960 window (under Xvfb; SDL's offscreen driver without a display):
// the idle editor, and the scene mode with 1, 10 and 100 characters standing
// on it, each with the life off (the peer: an idle frame draws nothing) and
// on, one frame of 60 a second per iteration. Time is the whole process's
// CPU; the counters say what the window is sent: the share of frames
// presented, the pixels of the rects presented per frame beside the whole
// window's (the rects a presented frame redrew, as the presenter sends them)
// and the X server's processor time a frame (drawing those pixels).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bench_app.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/button.h"
#include "scene/scene_characters.h"
#include "x_server_cpu.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LifeRun {
  // characters 0: the editor; otherwise the scene mode with that many.
  explicit LifeRun(int characters) : app(bench::startApp(true, "life-" + std::to_string(characters))) {
    bench::saveCharacters(characters);
    app->loadScene("Editor");
    engine = &app->engine();
    frames(1);
    if (platform::SceneObject* shop = engine->scenes().find("tienda"))
      if (platform::SceneObject* close = shop->findByPath("Card/btnClose"))
        if (auto* button = close->get<platform::Button>()) button->press();
    if (characters > 0) {
      auto* control =
          static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
      ControlBotones::instance->verEditorMulti("multi");
      auto& scene = control->part<scene::SceneCharacters>();
      // In rows across the stage, as a user might stand them.
      for (int i = 0; i < characters; ++i) {
        const std::string name = "Char" + std::to_string(i);
        scene.CargarPersonajeMulti(name);
        engine->scenes().find(name)->setLocalPosition(
            {-420.0f + static_cast<float>(i % 10) * 93, 300.0f - static_cast<float>(i / 10 % 10) * 60, 0});
      }
    }
    frames(120);
  }
  void frames(int n) { bench::runFrames(*engine, n, kFrame); }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
};

LifeRun& run(int characters) {
  static std::map<int, std::unique_ptr<LifeRun>> runs;
  std::unique_ptr<LifeRun>& r = runs[characters];
  if (!r) r = std::make_unique<LifeRun>(characters);
  return *r;
}

void BM_IdleLife(benchmark::State& state) {
  const int characters = static_cast<int>(state.range(0));
  const bool life = state.range(1) == 1;
  LifeRun& r = run(characters);
  if (r.engine->isHeadless()) {
    state.SkipWithError("no window could be opened");
    return;
  }
  r.app->life().setOn(life);
  r.frames(2);
  const unsigned long long presentedBefore = r.engine->framesPresented();
  const std::optional<pid_t> server = bench::xServerPid();
  const double serverBefore = server ? bench::cpuSeconds(*server) : 0;
  double pixels = 0;
  for (auto _ : state) {
    const unsigned long long presented = r.engine->framesPresented();
    r.frames(1);
    if (r.engine->framesPresented() != presented)
      for (const platform::PixelBox& box : r.engine->renderer().lastChanged())
        pixels += static_cast<double>(box.x1 - box.x0) * (box.y1 - box.y0);
  }
  const double frames = static_cast<double>(state.iterations());
  const platform::ScreenFit& fit = r.engine->screen();
  state.counters["presented"] = static_cast<double>(r.engine->framesPresented() - presentedBefore) / frames;
  state.counters["px_per_frame"] = pixels / frames;
  state.counters["window_px"] = static_cast<double>(fit.width) * fit.height;
  if (server) state.counters["x_server_ms"] = (bench::cpuSeconds(*server) - serverBefore) * 1000 / frames;
  state.SetLabel((characters ? std::to_string(characters) + " on the scene" : std::string("editor")) +
                 (life ? ", life on" : ", life off"));
}
// 1,200 frames: 20 s of app time, several breaths and blinks of each figure.
BENCHMARK(BM_IdleLife)
    // Each count with the life off and then on, the peers side by side in time.
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int characters : {0, 1, 10, 100}) b->Args({characters, 0})->Args({characters, 1});
    })
    ->ArgNames({"characters", "life"})
    ->Iterations(1200)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
