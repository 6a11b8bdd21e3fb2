// Loading the editor scene while the start scene keeps running, as the app's
// loader does: every interface frame is timed (runFrame; in the window it also
// draws and presents) from the start of the background load to the switch,
// beside the idle frame of the same start scene just before. The peer is the
// same scene loaded at once: the one frame that asks for it and builds it all. Sprites come
// from disk ("cold": the cache emptied first) or from the cache ("warm", as
// on a return to the editor). The budget of a 60 Hz frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench_app.h"

namespace quilmera {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The app headless at the reference size or in the default window, kept for
// the whole run.
App& app(bool window) {
  static std::unique_ptr<App> apps[2];
  std::unique_ptr<App>& slot = apps[window ? 1 : 0];
  if (!slot) slot = bench::startApp(window, window ? "load-window" : "load");
  return *slot;
}

double timedFrame(App& a) {
  const auto start = Clock::now();
  a.engine().pollEvents();
  a.runFrame();
  return msSince(start);
}

// Back in the start scene with the sprites as the run wants them; returns the
// median of 30 idle frames there.
double startScene(App& a, bool cold) {
  a.loadScene("Start");
  if (cold) a.services().resources().clearCache();
  std::vector<double> idle;
  for (int i = 0; i < 30; ++i) idle.push_back(timedFrame(a));
  std::nth_element(idle.begin(), idle.begin() + 15, idle.end());
  return idle[15];
}

void report(benchmark::State& state, double idle, double longest, double frames, bool cold) {
  state.counters["idle_ms"] = benchmark::Counter(idle, benchmark::Counter::kAvgIterations);
  state.counters["longest_ms"] = benchmark::Counter(longest, benchmark::Counter::kAvgIterations);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.SetLabel(cold ? "sprites from disk" : "sprites cached");
}

void BM_EditorLoadInBackground(benchmark::State& state) {
  const bool window = state.range(0) == 1, cold = state.range(1) == 1;
  App& a = app(window);
  if (window && a.engine().isHeadless()) {
    state.SkipWithError("no window could be opened");
    return;
  }
  double idle = 0, longest = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    idle += startScene(a, cold);
    state.ResumeTiming();
    std::shared_ptr<platform::SceneLoad> load = a.engine().scenes().loadSceneAsync("Editor");
    if (!load) {
      state.SkipWithError("no scene named Editor");
      return;
    }
    double worst = 0;
    int n = 0;
    while (!load->isDone()) {
      worst = std::max(worst, timedFrame(a));
      ++n;
    }
    longest += worst;
    frames += n;
    if (!load->error().empty() || a.engine().scenes().activeSceneName() != "Editor") {
      state.SkipWithError("the editor did not load");
      return;
    }
  }
  report(state, idle, longest, frames, cold);
}
BENCHMARK(BM_EditorLoadInBackground)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"window", "cold"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// The peer: loaded at once, the scene is built where the load is asked for (a
// press, in the app) and switched at the end of that frame: one frame holds it all.
void BM_EditorLoadAtOnce(benchmark::State& state) {
  const bool window = state.range(0) == 1, cold = state.range(1) == 1;
  App& a = app(window);
  if (window && a.engine().isHeadless()) {
    state.SkipWithError("no window could be opened");
    return;
  }
  double idle = 0, longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    idle += startScene(a, cold);
    state.ResumeTiming();
    const auto start = Clock::now();
    if (!a.engine().scenes().loadScene("Editor")) {
      state.SkipWithError("the editor did not load");
      return;
    }
    longest += msSince(start) + timedFrame(a);
  }
  report(state, idle, longest, state.iterations(), cold);
}
BENCHMARK(BM_EditorLoadAtOnce)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"window", "cold"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
}  // namespace quilmera
