// The quilmera program in a browser page. The browser owns the loop: each
// animation frame runs one frame of the app (there is no blocking loop to
// sleep in). The page drives the app through the same script commands as
// the desktop's --script, one script at a time (quilmera_run).
//
// The page (web/quilmera.html) mounts the persisted data folder before main
// runs and syncs it after the app's writes (quilmera_data_changed).
#include <SDL2/SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "program/app.h"
#include "program/command_table.h"
#include "program/driver_session.h"
#include "program/options.h"
#include "program/script_runner.h"

namespace {

std::unique_ptr<quilmera::App> app;
Uint64 lastFrame = 0;

void frame() {
  if (!app) return;
  if (!app->engine().pollEvents() || app->engine().quitRequested()) {
    emscripten_cancel_main_loop();
    return;
  }
  const Uint64 now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // A hidden tab is not called for a while: that counts as one slow frame.
  const double elapsed = std::min(static_cast<double>(now - lastFrame) / frequency, 0.25);
  lastFrame = now;
  app->runFrame(elapsed);
}

}  // namespace

// Runs a script of driver commands against the running app; returns its
// output, then "error: line N: why" when a line failed. The string lives
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quilmera_run(const char* script) {
  static std::string result;
  if (!app) return "error: the app is not running";
  std::istringstream in(script ? script : "");
  std::ostringstream out, errors;
  quilmera::DriverSession session{app.get(), out};
  const quilmera::CommandTable table = quilmera::driverCommands();
  const int code = quilmera::runScript(in, table, session, errors);
  result = out.str();
  if (code != 0) result += "error: " + errors.str();
  return result.c_str();
}

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  auto parsed = quilmera::parseOptions(args);
  if (auto* reason = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "quilmera: %s\n", reason->c_str());
    return 2;
  }
  try {
    app = std::make_unique<quilmera::App>(std::get<quilmera::Options>(parsed));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quilmera: %s\n", e.what());
    return 1;
  }
  lastFrame = SDL_GetPerformanceCounter();
  EM_ASM(if (Module.quilmeraStarted) Module.quilmeraStarted(););
  // 0: at the browser's own frame rate; true: main does not return.
  emscripten_set_main_loop(frame, 0, true);
  return 0;
}
