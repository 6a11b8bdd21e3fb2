// Drawing a long text in a label of the packaged "Editor" scene: the bio
// box (340 × 260 at size 34), wrapped to its width or on one line, with
// texts of 10 to 10M characters. Each iteration changes the text, so every
// frame lays it out again. bench/label-text-bench runs each case in a
// process of its own to read its peak memory too. BM_TextLayout times the
// text's own part alone: the cut to what shows, the layout and the raster.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_app.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/shown_text.h"
#include "platform/engine/render/text_raster.h"

namespace quilmera {
namespace {

struct BioRun {
  BioRun() : app(bench::startApp(false, "label-text")) {
    app->loadScene("Editor");
    engine = &app->engine();
    engine->runFrame(1.0 / 60);
    platform::SceneObject* bio = engine->scenes().findAnyPreferShown("bio");
    bio->setActive(true);
    label = bio->findByPath("txtBio")->get<platform::Label>();
  }
  std::unique_ptr<App> app;
  platform::Engine* engine = nullptr;
  platform::Label* label = nullptr;
};

BioRun& run() {
  static BioRun r;
  return r;
}

// Words of ordinary length, so wrapping has places to break.
std::string prose(std::size_t n) {
  static const std::string words = "Quilmera dresses a little character with a hat and a scarf. ";
  std::string s;
  s.reserve(n);
  while (s.size() < n) s += words;
  s.resize(n);
  return s;
}

void BM_LabelText(benchmark::State& state) {
  BioRun& r = run();
  platform::TextStyle style = r.label->style();
  style.wrap = state.range(1) == 1;
  r.label->setStyle(style);
  std::string text = prose(static_cast<std::size_t>(state.range(0)));
  char last = 'a';
  for (auto _ : state) {
    text[0] = last = last == 'a' ? 'b' : 'a';
    r.label->setText(text);
    benchmark::DoNotOptimize(r.engine->readScreen());
  }
  state.SetLabel(style.wrap ? "wrapped" : "one line");
}
BENCHMARK(BM_LabelText)
    ->ArgsProduct({{10, 1000, 10000, 30000, 1000000, 10000000}, {1, 0}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The bio box at the reference size: 340 × 260 on a 1080 × 1920 screen.
void BM_TextLayout(benchmark::State& state) {
  static platform::TextRaster raster;
  const bool wrap = state.range(1) == 1;
  const int px = 34, width = 340 + 1080, height = 260 + 1920;
  const platform::ShownTextLimits limits{.lines = static_cast<std::size_t>(height / raster.lineHeight(px, false) + 1),
                                         .perLine = static_cast<std::size_t>(wrap ? 340 : width) / (px / 10) + 1,
                                         .wrapped = wrap};
  std::string text = prose(static_cast<std::size_t>(state.range(0)));
  char last = 'a';
  for (auto _ : state) {
    text[0] = last = last == 'a' ? 'b' : 'a';
    const std::string shown = platform::shownText(text, limits);
    SDL_Surface* s = raster.render(shown, px, false, platform::HAlign::Left, wrap ? 340 : 0, width, height);
    benchmark::DoNotOptimize(s);
    SDL_FreeSurface(s);
  }
  state.SetLabel(wrap ? "wrapped" : "one line");
}
BENCHMARK(BM_TextLayout)
    ->ArgsProduct({{10, 1000, 10000, 30000, 1000000, 10000000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quilmera
