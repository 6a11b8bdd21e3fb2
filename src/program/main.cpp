// The quilmera program: reads the options, starts the app, then runs the
// automation script or the window until it is closed.
#include <chrono>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/system/log.h"
#include "program/app.h"
#include "program/command_table.h"
#include "program/driver_session.h"
#include "program/options.h"
#include "program/script_runner.h"

namespace {

constexpr int kUsageError = 2;

int runScript(quilmera::App& app, std::istream& in, std::chrono::steady_clock::time_point started) {
  quilmera::DriverSession session{&app, std::cout};
  session.started = started;
  const quilmera::CommandTable table = quilmera::driverCommands();
  return quilmera::runScript(in, table, session, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
  // glibc gives each thread that allocates its own heap arena, and every
  // arena keeps its own freed blocks; the decoders, loaders, encoders and the
  // libraries' threads would each hold a few MiB that the others cannot use.
  // Two arenas keep the interface thread apart from the workers.
  mallopt(M_ARENA_MAX, 2);
#endif
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  auto parsed = quilmera::parseOptions(args);
  if (auto* reason = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "quilmera: %s\n", reason->c_str());
    return kUsageError;
  }
  const auto& options = std::get<quilmera::Options>(parsed);
  if (options.help) {
    std::fputs(quilmera::optionsHelp().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("quilmera " QUILMERA_VERSION);
    return 0;
  }
  // The script is opened first: an unreadable one is a usage error.
  std::ifstream scriptFile;
  if (options.script && *options.script != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(*options.script, ec)) {
      std::fprintf(stderr, "quilmera: cannot read the script %s: it is a folder\n", options.script->c_str());
      return kUsageError;
    }
    scriptFile.open(*options.script);
    if (!scriptFile) {
      std::fprintf(stderr, "quilmera: cannot read the script %s\n", options.script->c_str());
      return kUsageError;
    }
  }
  try {
    quilmera::App app(options);
    if (options.script) return runScript(app, *options.script == "-" ? std::cin : scriptFile, started);
    if (!options.headless) app.runWindow();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quilmera: %s\n", e.what());
    return 1;
  }
}
