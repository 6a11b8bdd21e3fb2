// Editor speed on the packaged "Editor" scene: opening the largest category's
// options panel (every slot made from templates, every picture loaded), and
// dressing ten options, each against the peer of one plain editor frame (the
// 60-per-second budget is 16.7 ms a frame). Opening is measured with the
// sprite sets cold (first opening after start) and cached, plus the drawn
// frame that shows the new panel.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/sprite_naming.h"
#include "editor/control_juego.h"
#include "editor/register_behaviours.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/resources/resource_store.h"
#include "platform/scenes/builtin_sprites.h"
#include "platform/scenes/file_scene_source.h"
#include "platform/store/preference_store.h"
#include "platform/system/log.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kLargest = "cabelloFrente";  // 1 + 44 base + 6 second-set slots

// The editor scene loaded headless on a private store, past its start-up.
struct EditorRun {
  EditorRun() {
    platform::setLogEcho(false);
    auto data = std::filesystem::temp_directory_path() / "quilmera-editor-bench";
    std::filesystem::remove_all(data);
    platform::openPreferenceStore(data / "prefs.sqlite3");
    engine = platform::Engine::headless(1080, 1920);
    editor::registerBehaviours(engine->registry());
    platform::SceneAssets assets;
    assets.sprite = [](const std::string& path) {
      if (auto shape = platform::builtinShape(path)) return shape;
      return platform::ResourceStore::packaged().load(path);
    };
    source = std::make_unique<platform::FileSceneSource>(platform::packagedSceneFolder(), assets);
    engine->scenes().setSource(source.get());
    engine->scenes().loadScene("Editor");
    frames(3);
    control = static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->runFrame(kFrame);
  }
  // Opens the category's panel as its bar button does, then lets the frame end.
  void open(const std::string& category) {
    control->ConstruirPanelCategoria(category);
    frames(1);
  }
  std::unique_ptr<platform::FileSceneSource> source;
  std::unique_ptr<platform::Engine> engine;
  ControlJuego* control = nullptr;
};

EditorRun& run() {
  static EditorRun r;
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
    if (cold) platform::ResourceStore::packaged().clearCache();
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

// Ten options of the open panel pressed one after another, as their buttons do.
void BM_DressTenOptions(benchmark::State& state) {
  EditorRun& r = run();
  r.open(kLargest);
  platform::SceneObject* buttons[10];
  for (int i = 0; i < 10; ++i) {
    buttons[i] = r.engine->scenes().find(catalogue::spriteName(kLargest, i * 4));
    if (buttons[i] == nullptr) {
      state.SkipWithError("the largest panel's options are missing");
      return;
    }
  }
  for (auto _ : state) {
    for (platform::SceneObject* b : buttons) {
      r.engine->setCurrentSelection(b);
      r.control->CambiarItem(kLargest);
    }
  }
  auto* hair = r.engine->scenes().find(kLargest)->get<platform::Image>();
  if (!hair->sprite() || hair->sprite()->name() != catalogue::spriteName(kLargest, 36))
    state.SkipWithError("dressing did not reach the figure");
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_DressTenOptions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
