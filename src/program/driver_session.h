// What a driver command works on: the running app and the script's output.
#pragma once

#include <chrono>
#include <ostream>

namespace quilmera {

class App;
class CommandTable;

struct DriverSession {
  App* app = nullptr;
  std::ostream& out;
  // Set by the script runner: `print` and `expect` read its print forms.
  const CommandTable* commands = nullptr;
  bool quit = false;
  // When the program's main began: `print uptime` measures start-up from it.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}  // namespace quilmera
