// Undo and redo against the action itself, on the packaged "Editor" scene,
// headless at the reference 1080 × 1920 with every frame drawn (as the user
// sees it; a 60-per-second frame leaves 16.7 ms):
//   - the editor: a RESET of a dressed character, and its undo and redo,
//     each with the frame it runs in;
//   - the scene mode with 10 saved characters and 30 props: the step that
//     put them all on the scene (its undo takes every object away, its redo
//     makes them all again, dressed) beside building that scene, and one
//     character moved beside an idle frame.
// BM_FullHistory fills both histories to their bound and reports the heap
// their steps hold (a copy of each history, measured with mallinfo2; the
// sprites are shared with the catalogue and not counted); BM_KeepFullHistory
// writes the kept file of that full editor history.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "bench_app.h"
#include "editor/character_history.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/figure_state.h"
#include "editor/kept_character.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/ui/button.h"
#include "platform/services/services.h"
#include "platform/system/atomic_file.h"
#include "records/manejador_datos.h"
#include "scene/scene_characters.h"
#include "scene/scene_history.h"
#include "scene/scene_props.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCharacters = 10;
constexpr int kProps = 30;

struct UndoRun {
  UndoRun() : app(bench::startApp(false, "undo")) {
    bench::saveCharacters(kCharacters);
    app->loadScene("Editor");
    engine = &app->engine();
    frames(1);
    platform::SceneObject* controller = engine->scenes().find("ControlJuego");
    control = static_cast<ControlJuego*>(controller->behaviourByClass("ControlJuego"));
    editorHistory = controller->get<editor::CharacterHistory>();
    sceneHistory = controller->get<scene::SceneHistory>();
    engine->scenes().find("tienda")->setActive(false);
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->pollEvents();
      engine->runFrame(kFrame);
      engine->drawNow();
    }
  }
  void editorMode() {
    ControlBotones::instance->verEditorMulti("editor");
    frames(1);
  }
  // The whole scene put on at once: 10 characters on two rows, 30 props on a grid, stored.
  void buildScene() {
    ControlBotones::instance->verEditorMulti("multi");
    auto& characters = control->part<scene::SceneCharacters>();
    for (int i = 0; i < kCharacters; ++i) characters.CargarPersonajeMulti("Char" + std::to_string(i));
    ListaDragables props;
    const char* categories[] = {"animal", "comida", "extra"};
    for (int i = 0; i < kProps; ++i)
      props.emplace_back(ObjetoDragable(-250.0f + (i % 10) * 75, -250.0f + (i / 10) * 350,
                                        std::string(categories[i % 3]) + "_" + std::to_string(i % 12)));
    control->part<scene::SceneProps>().colocarObjetoDragrable(props);
    characters.ActualizarEscenaPersonajes("ObjetoDrag", "guardar");
  }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
  ControlJuego* control = nullptr;
  editor::CharacterHistory* editorHistory = nullptr;
  scene::SceneHistory* sceneHistory = nullptr;
};

UndoRun& run() {
  static UndoRun r;
  return r;
}

// 0: the RESET itself; 1: its undo; 2: its redo. Each with its frame.
void BM_EditorReset(benchmark::State& state) {
  UndoRun& r = run();
  r.editorMode();
  const int what = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    r.control->generadorRandom();
    r.frames(1);
    if (what != 0) {
      r.control->reestablecerPersonaje();
      r.frames(1);
    }
    if (what == 2) {
      r.editorHistory->undo();
      r.frames(1);
    }
    state.ResumeTiming();
    if (what == 0) r.control->reestablecerPersonaje();
    if (what == 1) r.editorHistory->undo();
    if (what == 2) r.editorHistory->redo();
    r.frames(1);
  }
  state.SetLabel(what == 0 ? "RESET" : what == 1 ? "undo of a RESET" : "redo of a RESET");
}
BENCHMARK(BM_EditorReset)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"what"})->Unit(benchmark::kMillisecond);

// 0: building the scene of 10 characters and 30 props; 1: undo of that step
// (everything goes); 2: its redo (everything is made again).
void BM_WholeScene(benchmark::State& state) {
  UndoRun& r = run();
  const int what = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ControlBotones::instance->verEditorMulti("multi");
    r.frames(1);
    if (what != 0) {
      r.buildScene();
      r.frames(1);
    }
    if (what == 2) {
      r.sceneHistory->undo();
      r.frames(1);
    }
    state.ResumeTiming();
    if (what == 0) r.buildScene();
    if (what == 1) r.sceneHistory->undo();
    if (what == 2) r.sceneHistory->redo();
    r.frames(1);
    state.PauseTiming();
    // Back to an empty scene for the next round.
    if (what != 1) r.sceneHistory->undo();
    r.frames(1);
    state.ResumeTiming();
  }
  state.SetLabel(what == 0   ? "10 characters and 30 props put on the scene"
                 : what == 1 ? "undo of that: all of them go"
                             : "redo of that: all of them again");
}
BENCHMARK(BM_WholeScene)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"what"})->Unit(benchmark::kMillisecond);

// On the full scene: 0: an idle frame; 1: undo of one character moved; 2: its redo.
void BM_SceneMove(benchmark::State& state) {
  UndoRun& r = run();
  ControlBotones::instance->verEditorMulti("multi");
  r.frames(1);
  r.buildScene();
  r.frames(1);
  const int what = static_cast<int>(state.range(0));
  auto& characters = r.control->part<scene::SceneCharacters>();
  platform::SceneObject* moved = r.engine->scenes().find("Char3");
  float x = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (what != 0) {
      moved->setLocalPosition({x = -x + 40, 120, 0});
      characters.ActualizarEscenaPersonajes("Char3", "guardar");
      r.frames(1);
    }
    if (what == 2) {
      r.sceneHistory->undo();
      r.frames(1);
    }
    state.ResumeTiming();
    if (what == 1) r.sceneHistory->undo();
    if (what == 2) r.sceneHistory->redo();
    r.frames(1);
  }
  state.SetLabel(what == 0 ? "idle frame of the full scene" : what == 1 ? "undo of a move" : "redo of a move");
  r.sceneHistory->undo();
  r.frames(1);
}
BENCHMARK(BM_SceneMove)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"what"})->Unit(benchmark::kMillisecond);

template <class History>
double heapKiB(const History& history) {
  const std::size_t before = mallinfo2().uordblks;
  auto copy = std::make_unique<History>(history);
  const std::size_t after = mallinfo2().uordblks;
  benchmark::DoNotOptimize(copy);
  return static_cast<double>(after - before) / 1024.0;
}

// Both histories at their bound: 100 RESETs and dice, 100 whole-scene steps.
void BM_FullHistory(benchmark::State& state) {
  UndoRun& r = run();
  r.editorMode();
  for (int i = 0; i < 50; ++i) {
    r.control->generadorRandom();
    r.frames(1);
    r.control->reestablecerPersonaje();
    r.frames(1);
  }
  ControlBotones::instance->verEditorMulti("multi");
  r.frames(1);
  for (int i = 0; i < 50; ++i) {
    r.buildScene();
    r.frames(1);
    r.sceneHistory->undo();
    r.frames(1);
    r.sceneHistory->redo();
    r.frames(1);
    // A step that takes everything away: the next build is a new step.
    auto& characters = r.control->part<scene::SceneCharacters>();
    for (int c = 0; c < kCharacters; ++c) characters.ActualizarEscenaPersonajes("Char" + std::to_string(c), "borrar");
    for (int c = 0; c < kCharacters; ++c)
      if (platform::SceneObject* o = r.engine->scenes().find("Char" + std::to_string(c))) o->destroy();
    r.control->part<scene::SceneProps>().colocarObjetoDragrable({});
    characters.ActualizarEscenaPersonajes("ObjetoDrag", "guardar");
    r.frames(1);
  }
  double editorKiB = 0, sceneKiB = 0;
  for (auto _ : state) {
    editorKiB = heapKiB(r.editorHistory->history());
    sceneKiB = heapKiB(r.sceneHistory->history());
  }
  state.counters["editor_steps"] = static_cast<double>(r.editorHistory->history().size());
  state.counters["editor_KiB"] = editorKiB;
  state.counters["scene_steps"] = static_cast<double>(r.sceneHistory->history().size());
  state.counters["scene_KiB"] = sceneKiB;
}
BENCHMARK(BM_FullHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The kept file of the full editor history. 0: the document alone, what the
// interface thread pays after a change; 1: the document and its synced
// atomic write, which the writer thread does.
void BM_KeepFullHistory(benchmark::State& state) {
  UndoRun& r = run();
  r.editorMode();
  const editor::FigureState now = editor::readFigure(*r.control);
  const std::filesystem::path file = r.engine->services().folders().data / "bench-kept.xml";
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = editor::keptCharacterText(now, r.editorHistory->history());
    bytes = text.size();
    if (state.range(0) == 0) continue;
    if (Status written = writeFileAtomically(file, std::as_bytes(std::span(text))); !written)
      state.SkipWithError(written.error().c_str());
  }
  state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
  state.counters["steps"] = static_cast<double>(r.editorHistory->history().size());
}
BENCHMARK(BM_KeepFullHistory)->Arg(0)->Arg(1)->ArgNames({"write"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
