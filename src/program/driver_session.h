// What a driver command works on: the running app and the script's output.
#pragma once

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
};

}  // namespace quilmera
