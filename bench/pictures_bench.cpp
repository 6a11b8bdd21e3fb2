// Pictures and the gallery on the packaged "Editor" scene, headless at the
// reference size 1080 × 1920:
// - the picture routine's work on the 1080 × 1332 band (screen read + JPG
//   encode at quality 75) beside TurboJPEG's own encode of the same pixels,
//   the peer;
// - opening the gallery list with 100 saved characters, their icons cold
//   (every icon read from disk and decoded at the shown size), warmed in the
//   background since the scene started, and cached, beside one plain editor
//   frame (the 60-per-second budget is 16.7 ms a frame).
#include <benchmark/benchmark.h>

#include <turbojpeg.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench_app.h"
#include "editor/control_juego.h"
#include "media/icon_file_name.h"
#include "media/picture_areas.h"
#include "media/screen_picture.h"
#include "platform/engine/core/engine.h"
#include "records/manejador_datos.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCharacters = 100;

// The editor scene on a private data folder holding 100 saved characters,
// each with an icon taken from the default character.
struct GalleryRun {
  GalleryRun() : app(bench::startApp(false, "pictures")) {
    engine = &app->engine();
    load();
    // Close the reward screen, so the screen shows the character.
    if (auto* shop = engine->scenes().find("tienda")) shop->setActive(false);
    frames(1);
    const std::vector<std::uint8_t> icon = media::screenPictureJpg(*engine, media::PictureKind::Icon);
    for (int i = 0; i < kCharacters; ++i) {
      const std::string name = "Character " + std::to_string(i);
      (void)ManejadorDatos::Instance().guardar(Personaje(name), name);
      (void)app->services().files().writePrivate(media::iconFileName(name), icon);
    }
  }
  void load() {
    app->loadScene("Editor");
    frames(1);
    control = static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->runFrame(kFrame);
  }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
  ControlJuego* control = nullptr;
};

GalleryRun& run() {
  static GalleryRun r;
  return r;
}

void BM_EditorFrame(benchmark::State& state) {
  GalleryRun& r = run();
  for (auto _ : state) r.frames(1);
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

// What the picture routine does once the frame is drawn.
void BM_BandReadAndEncode(benchmark::State& state) {
  GalleryRun& r = run();
  r.engine->drawNow();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = media::screenPictureJpg(*r.engine, media::PictureKind::Band).size();
  state.counters["jpg_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_BandReadAndEncode)->Unit(benchmark::kMillisecond);

// The peer: TurboJPEG encoding the same band's pixels, already in memory.
void BM_TurboJpegEncodePeer(benchmark::State& state) {
  GalleryRun& r = run();
  const media::PictureArea band = media::bandArea(1080, 1920);
  const platform::Bitmap pixels = r.engine->readScreen(0, static_cast<int>(band.y), band.width, band.height);
  tjhandle tj = tjInitCompress();
  for (auto _ : state) {
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, pixels.rgba.data(), pixels.width, 0, pixels.height, TJPF_RGBA, &out, &size, TJSAMP_420, 75,
                TJFLAG_ACCURATEDCT);
    benchmark::DoNotOptimize(size);
    tjFree(out);
  }
  tjDestroy(tj);
}
BENCHMARK(BM_TurboJpegEncodePeer)->Unit(benchmark::kMillisecond);

// The list opened from the menu, then the frame that lays it out. "cold"
// opens it on a freshly loaded scene in its first frame, before the icons
// warmed in the background have arrived (each icon read and decoded then);
// "warmed" on a fresh scene half a second later; the others
// open it again with every icon cached, with and without drawing the frame.
void BM_OpenGalleryList(benchmark::State& state) {
  GalleryRun& r = run();
  const int mode = static_cast<int>(state.range(0));
  const bool draw = state.range(1) == 1;
  r.control->cargarPersonajes();
  r.frames(1);
  for (auto _ : state) {
    if (mode != 0) {
      state.PauseTiming();
      r.load();
      if (mode == 2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        r.frames(1);
      }
      state.ResumeTiming();
    }
    r.control->cargarPersonajes();
    r.frames(1);
    if (draw) r.engine->drawNow();
  }
  if (r.engine->scenes().countByName("Character 99Panel") != 1) state.SkipWithError("the list lacks an entry");
  const char* labels[] = {"icons cached", "icons cold", "icons warmed"};
  state.SetLabel(std::string(labels[mode]) + (draw ? ", drawn" : ""));
}
BENCHMARK(BM_OpenGalleryList)->Args({1, 0})->ArgNames({"mode", "draw"})->Unit(benchmark::kMillisecond);
// Each warmed opening waits half a second outside the timing: a few suffice.
BENCHMARK(BM_OpenGalleryList)->Args({2, 0})->ArgNames({"mode", "draw"})->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGalleryList)->Args({0, 0})->Args({0, 1})->ArgNames({"mode", "draw"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
