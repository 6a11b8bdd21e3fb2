// The program as a benchmark runs it: its App on a fresh data folder of its
// own with the build's assets, headless at the reference 1080 × 1920 or in
// the default 540 × 960 window (SDL's offscreen video driver stands in when
// there is no display).
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/core/engine.h"
#include "platform/system/log.h"
#include "program/app.h"
#include "records/manejador_datos.h"
#include "records/personaje.h"

namespace quilmera::bench {

inline std::unique_ptr<App> startApp(bool window, const std::string& name) {
  platform::setLogEcho(false);
  setenv("QUILMERA_ASSETS", QUILMERA_ASSET_DIR, 0);
  if (window && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Of this process alone: another build's benchmarks may run at the same time.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("quilmera-bench-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  Options options;
  options.headless = !window;
  options.dataDir = data;
  options.seed = 1;
  return std::make_unique<App>(options);
}

// `n` frames of `seconds` each, the events of each polled first, as the
// program's loop runs them.
inline void runFrames(platform::Engine& engine, int n, double seconds) {
  for (int i = 0; i < n; ++i) {
    engine.pollEvents();
    engine.runFrame(seconds);
  }
}

// Saves `count` plain characters, "Char0", "Char1", ..., in the gallery.
inline void saveCharacters(int count) {
  for (int i = 0; i < count; ++i) {
    Personaje p("Char" + std::to_string(i));
    p.Elementos.emplace();
    if (Status saved = ManejadorDatos::Instance().guardar(p, *p.Name); !saved) throw std::runtime_error(saved.error());
  }
}

}  // namespace quilmera::bench
