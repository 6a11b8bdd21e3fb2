// The automation driver's table of commands and print forms. Each command
// group (scene reads, store, input, time, services) adds its entries from its
// own file; the script runner looks names up here.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quilmera {

struct DriverSession;

// Thrown by a command that fails: the runner prints "line N: " + what().
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Arguments = std::span<const std::string>;

struct Command {
  std::string usage;  // e.g. "press PATH"
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;
  std::function<void(DriverSession&, Arguments)> run;
};

// A print form returns the text `print` writes and `expect` compares.
struct PrintForm {
  std::string usage;  // e.g. "text PATH"
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;
  std::function<std::string(DriverSession&, Arguments)> read;
};

class CommandTable {
 public:
  void addCommand(std::string name, Command command);
  void addPrintForm(std::string name, PrintForm form);

  const Command* command(std::string_view name) const;
  const PrintForm* printForm(std::string_view name) const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
  std::map<std::string, PrintForm, std::less<>> printForms_;
};

// Throws CommandFailure unless `args` fits between min and max.
void checkArity(std::string_view usage, std::size_t minArgs, std::size_t maxArgs, Arguments args);

// The table with every group of the driver.
CommandTable driverCommands();

}  // namespace quilmera
