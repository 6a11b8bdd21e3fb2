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

#include "editor/control_juego.h"
#include "platform/engine/engine.h"
#include "platform/engine/hsb_picker.h"
#include "platform/engine/scene_manager.h"
#include "platform/resources/resource_store.h"
#include "platform/scenes/builtin_sprites.h"
#include "platform/scenes/file_scene_source.h"
#include "platform/store/preference_store.h"
#include "platform/system/data_folders.h"
#include "platform/system/log.h"
#include "program/behaviour_registration.h"
#include "records/manejador_datos.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TintRun {
  TintRun() {
    platform::setLogEcho(false);
    const auto data = std::filesystem::temp_directory_path() / "quilmera-colour-bench";
    std::filesystem::remove_all(data);
    auto opened = platform::PreferenceStore::open(data / "prefs.sqlite3", 0, platform::processLog());
    if (!opened) throw std::runtime_error(opened.error());
    store = std::move(*opened);
    datos = std::make_unique<ManejadorDatos>(*store);
    ManejadorDatos::setInstance(datos.get());
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::EngineOptions o;
    o.headless = false;
    o.width = 540;
    o.height = 960;
    engine = std::make_unique<platform::Engine>(o);
    registerAllBehaviours(engine->registry(), platform::DataFolders::resolve(data));
    platform::SceneAssets assets;
    assets.sprite = [](const std::string& path) {
      if (auto shape = platform::builtinShape(path)) return shape;
      return platform::ResourceStore::packaged().load(path);
    };
    source = std::make_unique<platform::FileSceneSource>(platform::packagedSceneFolder(), assets);
    engine->scenes().setSource(source.get());
    engine->scenes().loadScene("Editor");
    frames(3);
    engine->scenes().find("tienda")->setActive(false);
    auto* control = static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
    control->ConstruirPanelCategoria("cabelloFrente");
    engine->scenes().findAnyPreferShown("panel_colorPicker")->setActive(true);
    frames(3);
    picker = engine->scenes().findAnyPreferShown("panelHSB")->get<platform::HsbPicker>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->pollEvents();
      engine->runFrame(kFrame);
    }
  }
  std::unique_ptr<platform::PreferenceStore> store;
  std::unique_ptr<ManejadorDatos> datos;
  std::unique_ptr<platform::FileSceneSource> source;
  std::unique_ptr<platform::Engine> engine;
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
