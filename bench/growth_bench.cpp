// How the cost grows with the user's work, in the 540 × 960 window (under
// Xvfb; SDL's offscreen driver without a display), each figure the whole
// process's processor time (every thread) unless it says wall:
//   - the scene mode with N saved characters and N props on it (10, 100,
//     200): an idle frame and a frame dragging one character, beside SDL's
//     own surface redrawing a character-sized changed rect of the window
//     (the peer of the drag), and entering the scene mode (wall, the first
//     frame after it included);
//   - the colour picker open with N saved colours (10, 1,000, 5,000): an
//     idle frame;
//   - "My characters" opened right away with N saved characters, each with
//     its icon (10, 100, 1,000): wall time and the memory it adds, beside
//     TurboJPEG decoding the 12 icons that show.
// Rows of frames in a window add the X server's processor time a frame
// (x_ms). 60 frames a second leave 16.7 ms.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_app.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "media/icon_decode.h"
#include "media/icon_file_name.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/bitmap.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "platform/system/device_files.h"
#include "records/manejador_datos.h"
#include "records/objeto_dragable.h"
#include "records/personajes.h"

namespace quilmera {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kIconSide = 200;  // an icon as the editor writes it at 540 × 960, about

// The heap this process holds now (in use, whether small blocks or mapped
// ones), in MiB: unlike its resident pages, it falls when memory is freed,
// so runs one after the other do not hide each other's growth.
double heapMiB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The X server's processor seconds so far (user and system), or a negative
// number without one to read: a frame in a window costs its server too.
double xServerSeconds() {
  static const std::string stat = [] {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr) return std::string();
    std::string want(display);
    want = want.substr(std::min(want.find(':'), want.size()));
    want = want.substr(0, want.find('.'));
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc", std::filesystem::directory_options::skip_permission_denied)) {
      std::ifstream in(entry.path() / "cmdline");
      std::vector<std::string> args;
      for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
      if (args.empty()) continue;
      const std::string program = std::filesystem::path(args[0]).filename();
      if ((program == "Xvfb" || program == "Xorg" || program == "X") &&
          std::find(args.begin(), args.end(), want) != args.end())
        return (entry.path() / "stat").string();
    }
    return std::string();
  }();
  std::ifstream in(stat);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command's closing parenthesis; utime and stime are the 14th and 15th of the line.
  const std::size_t close = text.rfind(')');
  if (stat.empty() || close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Adds the X server's processor time a frame to a row, as x_ms.
class XServerTime {
 public:
  void report(benchmark::State& state) const {
    if (start_ >= 0)
      state.counters["x_ms"] =
          benchmark::Counter((xServerSeconds() - start_) * 1000, benchmark::Counter::kAvgIterations);
  }

 private:
  double start_ = xServerSeconds();
};

// A colourful icon, different for each character so no two files are alike.
std::vector<std::uint8_t> iconJpg(int seed) {
  platform::Bitmap b(kIconSide, kIconSide);
  for (int y = 0; y < kIconSide; ++y)
    for (int x = 0; x < kIconSide; ++x) {
      std::uint8_t* p = b.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x + seed * 7);
      p[1] = static_cast<std::uint8_t>(y * 2 - seed);
      p[2] = static_cast<std::uint8_t>((x ^ y) + seed * 13);
      p[3] = 255;
    }
  return platform::encodeJpg(b);
}

// The app in its window on a fresh data folder; `prepare` fills the store
// and the private files before the editor scene loads.
struct Run {
  template <class Prepare>
  Run(const std::string& name, Prepare prepare) : app(bench::startApp(true, name)) {
    engine = &app->engine();
    prepare(*app);
    app->loadScene("Editor");
    frames(1);
    control = static_cast<ControlJuego*>(engine->scenes().find("ControlJuego")->behaviourByClass("ControlJuego"));
    engine->scenes().find("tienda")->setActive(false);
    frames(2);
  }
  void frames(int n) { bench::runFrames(*engine, n, kFrame); }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
  ControlJuego* control = nullptr;
};

void saveWithIcons(App& app, int n) {
  bench::saveCharacters(n);
  const platform::DeviceFiles& files = app.services().files();
  for (int i = 0; i < n; ++i)
    if (Status s = files.writePrivate(media::iconFileName("Char" + std::to_string(i)), iconJpg(i)); !s)
      throw std::runtime_error(s.error());
}

// N characters (each with its icon) on a grid over the stage's middle, the
// last one (the topmost, which the drag takes) alone below it, and N props
// on a grid above, stored as the scene, so the scene mode shows them all
// when it is entered.
void storeScene(App& app, int n) {
  saveWithIcons(app, n);
  Personajes scene;
  for (int i = 0; i + 1 < n; ++i)
    scene.PersonajesLista.add("Char" + std::to_string(i), {-475.0f + static_cast<float>(i % 20) * 50,
                                                           -200.0f + static_cast<float>(i / 20) * 40, 0});
  scene.PersonajesLista.add("Char" + std::to_string(n - 1), {0, -300, 0});
  ManejadorDatos& data = ManejadorDatos::Instance();
  if (Status s = data.guardarPersonajes(scene); !s) throw std::runtime_error(s.error());
  ListaDragables props;
  const char* categories[] = {"animal", "comida", "extra"};
  for (int i = 0; i < n; ++i)
    props.emplace_back(ObjetoDragable(-450.0f + static_cast<float>(i % 20) * 47,
                                      450.0f + static_cast<float>(i / 20) * 40,
                                      std::string(categories[i % 3]) + "_" + std::to_string(i % 12)));
  if (Status s = data.guardarDrags(props); !s) throw std::runtime_error(s.error());
}

std::unique_ptr<Run> sceneRun(int n) {
  auto r = std::make_unique<Run>("growth-scene", [n](App& app) { storeScene(app, n); });
  r->control->cambioMenu("exit1");
  r->frames(3);
  return r;
}

bool noWindow(benchmark::State& state, const Run& r) {
  if (!r.engine->isHeadless()) return false;
  state.SkipWithError("no window could be opened");
  return true;
}

// mode 0: idle frames; mode 1: the topmost character follows the first touch, which moves every frame.
void BM_GrowthSceneFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool drag = state.range(1) == 1;
  std::unique_ptr<Run> r = sceneRun(n);
  if (noWindow(state, *r)) return;
  platform::SceneObject* dragged = r->engine->scenes().find("Char" + std::to_string(n - 1));
  if (dragged == nullptr) {
    state.SkipWithError("the last character is not on the scene");
    return;
  }
  const platform::Vec3 start = dragged->worldPosition();
  const platform::Vec2 at = r->engine->sceneToScreen({start.x, start.y});
  if (drag) {
    r->engine->input().touchDown(0, at);
    r->frames(1);
  }
  int frame = 0;
  const XServerTime server;
  for (auto _ : state) {
    if (drag) {
      const float dx = static_cast<float>((frame % 60) - 30) * 4;
      r->engine->input().touchMove(0, r->engine->sceneToScreen({start.x + dx, start.y + 20}));
    }
    ++frame;
    r->frames(1);
  }
  server.report(state);
  if (drag) {
    r->engine->input().touchUp(0, at);
    r->frames(1);
    if (dragged->worldPosition().x == start.x) state.SkipWithError("the drag did not move the character");
  }
  state.SetLabel(std::to_string(n) + " characters + " + std::to_string(n) + " props, " + (drag ? "drag" : "idle"));
}
BENCHMARK(BM_GrowthSceneFrame)
    ->ArgsProduct({{10, 100, 200}, {0, 1}})
    ->ArgNames({"n", "drag"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The drag's peer: a window surface of SDL's own, a character-sized rect of
// it redrawn (the background under it, then the character's picture blended
// over it) and only that rect sent to the window, a frame at a time.
void BM_GrowthPeer_SdlChangedRect(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("peer", 0, 0, 540, 960, 0);
  SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
  if (screen == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Surface* background = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, screen->format->format);
  SDL_FillRect(background, nullptr, SDL_MapRGB(background->format, 200, 230, 250));
  SDL_Surface* figure = SDL_CreateRGBSurfaceWithFormat(0, 90, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(figure, nullptr, SDL_MapRGBA(figure->format, 240, 180, 160, 200));
  SDL_SetSurfaceBlendMode(figure, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(background, nullptr, screen, nullptr);
  SDL_UpdateWindowSurface(window);
  int frame = 0;
  SDL_Rect last{200, 400, 90, 200};
  const XServerTime server;
  for (auto _ : state) {
    SDL_Rect now{200 + (frame++ % 60) * 2, 400, 90, 200};
    SDL_Rect changed;
    SDL_UnionRect(&last, &now, &changed);
    SDL_BlitSurface(background, &changed, screen, &changed);
    SDL_Rect to = now;
    SDL_BlitSurface(figure, nullptr, screen, &to);
    SDL_UpdateWindowSurfaceRects(window, &changed, 1);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    last = now;
  }
  server.report(state);
  SDL_FreeSurface(figure);
  SDL_FreeSurface(background);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state.SetLabel("SDL surface, a 90x200 figure's changed rect redrawn and sent");
}
BENCHMARK(BM_GrowthPeer_SdlChangedRect)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Entering the scene mode from the editor, to its first frame (wall time).
void BM_GrowthEnterScene(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto r = std::make_unique<Run>("growth-enter", [n](App& app) { storeScene(app, n); });
    state.ResumeTiming();
    r->control->cambioMenu("exit1");
    r->frames(1);
    state.PauseTiming();
    r.reset();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(n) + " characters + " + std::to_string(n) + " props, wall");
}
BENCHMARK(BM_GrowthEnterScene)
    ->Arg(10)
    ->Arg(200)
    ->ArgNames({"n"})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The stored palette as the store keeps it: n colours along a hue circle.
std::string paletteDocument(int n) {
  std::ostringstream xml;
  xml << "<ArrayOfColor>";
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    xml << "<Color><r>" << t << "</r><g>0.5</g><b>" << 1 - t << "</b><a>1</a></Color>";
  }
  xml << "</ArrayOfColor>";
  return xml.str();
}

void BM_GrowthPaletteFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Run r("growth-palette", [n](App& app) {
    if (Status s = app.services().store().setString(std::string(ManejadorDatos::kColores), paletteDocument(n)); !s)
      throw std::runtime_error(s.error());
  });
  if (noWindow(state, r)) return;
  r.control->ConstruirPanelCategoria("cabelloFrente");
  r.engine->scenes().findAnyPreferShown("panel_colorPicker")->setActive(true);
  r.frames(3);
  const XServerTime server;
  for (auto _ : state) r.frames(1);
  server.report(state);
  state.SetLabel(std::to_string(n) + " saved colours, picker open, idle");
}
BENCHMARK(BM_GrowthPaletteFrame)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(5000)
    ->ArgNames({"n"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// "My characters" opened at once after the editor's start (the icons'
// warming has not had its time): the call and the frame that shows it.
// added_MiB: the heap grown from before the editor loaded to the list shown
// (the editor's own share is the row of 10).
void BM_GrowthGalleryOpen(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  double added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    double before = 0;
    auto r = std::make_unique<Run>("growth-gallery", [n, &before](App& app) {
      saveWithIcons(app, n);
      before = heapMiB();
    });
    state.ResumeTiming();
    r->control->cambioMenu("load");
    r->frames(1);
    state.PauseTiming();
    added = heapMiB() - before;
    r.reset();
    state.ResumeTiming();
  }
  state.counters["added_MiB"] = added;
  state.SetLabel(std::to_string(n) + " saved characters, wall");
}
BENCHMARK(BM_GrowthGalleryOpen)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->ArgNames({"n"})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The gallery's peer: the 12 icons that show read and decoded by TurboJPEG
// at the list's size.
void BM_GrowthPeer_DecodeShownIcons(benchmark::State& state) {
  std::vector<std::vector<std::uint8_t>> icons;
  for (int i = 0; i < 12; ++i) icons.push_back(iconJpg(i));
  for (auto _ : state)
    for (const auto& bytes : icons) benchmark::DoNotOptimize(media::decodeJpgForSide(bytes, 140));
  state.SetLabel("TurboJPEG, 12 icons");
}
BENCHMARK(BM_GrowthPeer_DecodeShownIcons)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
