// The registry of module-supplied driver commands.
#include "platform/system/automation_hooks.h"

#include <map>

namespace quilmera::platform {
namespace {

// Keeps the commands by name in one map, built on first use so that registration works even during
// static initialisation.
std::map<std::string, AutomationCommand, std::less<>>& registry() {
  static std::map<std::string, AutomationCommand, std::less<>> commands;
  return commands;
}

}  // namespace

void registerAutomationCommand(std::string name, AutomationCommand command) {
  registry()[std::move(name)] = std::move(command);
}

const AutomationCommand* findAutomationCommand(std::string_view name) {
  auto& commands = registry();
  auto found = commands.find(name);
  // Map nodes do not move, so the pointer survives later registrations; registering this name
  // again changes the command behind it.
  return found == commands.end() ? nullptr : &found->second;
}

}  // namespace quilmera::platform
