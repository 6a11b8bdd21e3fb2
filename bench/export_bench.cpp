// The exports of a character on the packaged "Editor" scene, headless at the
// reference size, a random character dressed: what a press of the export
// buttons costs, drawing, encoding and writing the file, in process CPU time
// (each runs on the interface thread, one core):
// - the transparent PNG at 1x (the peer), 2x and 4x;
// - the reference sheet;
// - the OpenRaster layers;
// - a screen shot of the same screen as a second peer (compose, read, PNG).
// Goal: the 4x PNG and the sheet within 1 second each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_app.h"
#include "editor/control_juego.h"
#include "media/character_export.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/renderer.h"
#include "platform/services/services.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct ExportRun {
  ExportRun() : app(bench::startApp(false, "export")) {
    engine = &app->engine();
    app->loadScene("Editor");
    engine->runFrame(kFrame);
    if (auto* shop = engine->scenes().find("tienda")) shop->setActive(false);
    control = static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
    control->generadorRandom();
    for (int i = 0; i < 3; ++i) engine->runFrame(kFrame);
    album = app->services().folders().galleryAlbum();
  }
  // The album emptied, so every export writes its first free name.
  void clearAlbum() { std::filesystem::remove_all(album); }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
  ControlJuego* control = nullptr;
  std::filesystem::path album;
};

ExportRun& run() {
  static ExportRun r;
  return r;
}

void BM_ExportPng(benchmark::State& state) {
  ExportRun& r = run();
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    r.clearAlbum();
    state.ResumeTiming();
    r.control->part<media::CharacterExport>().exportarPng(scale);
  }
}
BENCHMARK(BM_ExportPng)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ReferenceSheet(benchmark::State& state) {
  ExportRun& r = run();
  for (auto _ : state) {
    state.PauseTiming();
    r.clearAlbum();
    state.ResumeTiming();
    r.control->part<media::CharacterExport>().exportarHoja();
  }
}
BENCHMARK(BM_ReferenceSheet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ExportLayers(benchmark::State& state) {
  ExportRun& r = run();
  for (auto _ : state) {
    state.PauseTiming();
    r.clearAlbum();
    state.ResumeTiming();
    r.control->part<media::CharacterExport>().exportarCapas();
  }
}
BENCHMARK(BM_ExportLayers)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The whole screen composed again, read and encoded as PNG.
void BM_ScreenShotPng(benchmark::State& state) {
  ExportRun& r = run();
  for (auto _ : state) {
    r.engine->renderer().invalidate();
    r.engine->drawNow();
    benchmark::DoNotOptimize(platform::encodePng(r.engine->renderer().readAll()));
  }
}
BENCHMARK(BM_ScreenShotPng)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace quilmera
