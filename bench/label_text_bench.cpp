// Drawing a long text in a label of the packaged "Editor" scene: the bio
// box (340 × 260 at size 34), wrapped to its width or on one line, with
// texts of 1k to 10M characters. Each iteration changes the text, so every
// frame lays it out again. bench/label-text-bench runs each case in a
// process of its own to read its peak memory too.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_app.h"
#include "platform/engine/engine.h"
#include "platform/engine/label.h"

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

}  // namespace
}  // namespace quilmera
