// Loading whole sprite sets as an options panel does: cold (nothing cached,
// every picture read and decoded) against warm (from the store's cache), for
// the two largest categories (most sprites: boca; most pixels: cabelloFrente).
#include <benchmark/benchmark.h>

#include "catalogue/sprite_naming.h"
#include "platform/resources/resource_store.h"

namespace {

using quilmera::platform::ResourceStore;

void loadSet(benchmark::State& state, const char* category, bool cold) {
  ResourceStore store(QUILMERA_ASSET_DIR);
  std::string path = quilmera::catalogue::setPath(category);
  std::size_t count = store.loadAll(path).size();
  if (count == 0) {
    state.SkipWithError("no such set: build the assets target first");
    return;
  }
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      store.clearCache();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(store.loadAll(path));
  }
  state.counters["sprites"] = static_cast<double>(count);
}

void BM_SetCold_boca(benchmark::State& s) { loadSet(s, "boca", true); }
void BM_SetCached_boca(benchmark::State& s) { loadSet(s, "boca", false); }
void BM_SetCold_cabelloFrente(benchmark::State& s) { loadSet(s, "cabelloFrente", true); }
void BM_SetCached_cabelloFrente(benchmark::State& s) { loadSet(s, "cabelloFrente", false); }

BENCHMARK(BM_SetCold_boca)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetCached_boca)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetCold_cabelloFrente)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetCached_cabelloFrente)->Unit(benchmark::kMillisecond);

}  // namespace
