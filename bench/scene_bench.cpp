// The composed scene under a drag: the packaged "Editor" scene in the scene
// mode with 10 saved characters and 30 props, one character dragged by the
// first touch every frame, beside an idle frame of the same scene (the peer;
// 60 frames a second leave 16.7 ms). Headless at the reference 1080 × 1920
// every frame is drawn, as a shot or a GIF frame would; the window runs at
// its default 540 × 960 (under Xvfb; SDL's offscreen driver without a display).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_app.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "platform/engine/core/engine.h"
#include "records/manejador_datos.h"
#include "scene/scene_characters.h"
#include "scene/scene_props.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCharacters = 10;
constexpr int kProps = 30;

struct SceneRun {
  explicit SceneRun(bool window) : app(bench::startApp(window, window ? "scene-window" : "scene")) {
    bench::saveCharacters(kCharacters);
    app->loadScene("Editor");
    engine = &app->engine();
    frames(1);
    auto* control = static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
    engine->scenes().find("tienda")->setActive(false);
    ControlBotones::instance->verEditorMulti("multi");

    // Characters on two rows, props on a grid over all but the left edge,
    // where the dragged character is picked (the topmost body is taken).
    auto& characters = control->part<scene::SceneCharacters>();
    for (int i = 0; i < kCharacters; ++i) {
      const std::string name = "Char" + std::to_string(i);
      characters.CargarPersonajeMulti(name);
      engine->scenes().find(name)->setLocalPosition({-420.0f + (i % 5) * 210, i < 5 ? 200.0f : -250.0f, 0});
    }
    ListaDragables props;
    const char* categories[] = {"animal", "comida", "extra"};
    for (int i = 0; i < kProps; ++i)
      props.emplace_back(ObjetoDragable(-250.0f + (i % 10) * 75, -250.0f + (i / 10) * 350,
                                        std::string(categories[i % 3]) + "_" + std::to_string(i % 12)));
    control->part<scene::SceneProps>().colocarObjetoDragrable(props);
    frames(2);
    dragged = engine->scenes().find("Char0");
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->pollEvents();
      engine->runFrame(kFrame);
      if (engine->isHeadless()) engine->drawNow();
    }
  }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
  platform::SceneObject* dragged = nullptr;
};

SceneRun& run(bool window) {
  static SceneRun headless(false);
  if (!window) return headless;
  static SceneRun shown(true);
  return shown;
}

// mode 0: idle frames; mode 1: Char0 follows the first touch, which moves every frame.
void sceneFrames(benchmark::State& state, bool window) {
  SceneRun& r = run(window);
  if (window && r.engine->isHeadless()) {
    state.SkipWithError("no window could be opened");
    return;
  }
  const bool drag = state.range(0) == 1;
  const platform::Vec3 start = r.dragged->worldPosition();
  const platform::Vec2 at = r.engine->sceneToScreen({start.x - 60, start.y});
  if (drag) {
    r.engine->input().touchDown(0, at);
    r.frames(1);
  }
  int n = 0;
  for (auto _ : state) {
    if (drag) {
      const float dx = static_cast<float>((n % 60) - 30) * 4;  // back and forth over 240 scene units
      const platform::Vec2 p = r.engine->sceneToScreen({start.x - 60 + dx, start.y + 20});
      r.engine->input().touchMove(0, p);
    }
    ++n;
    r.frames(1);
  }
  if (drag) {
    r.engine->input().touchUp(0, at);
    r.frames(1);
    if (r.dragged->worldPosition().x == start.x) state.SkipWithError("the drag did not move the character");
  }
  state.SetLabel(std::string(window ? "window 540x960, " : "headless 1080x1920 drawn, ") + (drag ? "drag" : "idle"));
}

void BM_SceneFrame(benchmark::State& state) { sceneFrames(state, false); }
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(1)->ArgNames({"drag"})->Unit(benchmark::kMillisecond);

void BM_WindowSceneFrame(benchmark::State& state) { sceneFrames(state, true); }
BENCHMARK(BM_WindowSceneFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"drag"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
