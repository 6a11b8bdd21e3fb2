// The command table and its argument-count checks.
#include "program/command_table.h"

namespace quilmera {

// Adding a name again replaces the earlier command.
void CommandTable::addCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

void CommandTable::addPrintForm(std::string name, PrintForm form) { printForms_[std::move(name)] = std::move(form); }

// Gives null for an unknown name, so callers must test the result. Otherwise it points at the
// table's own entry, not a copy.
const Command* CommandTable::command(std::string_view name) const {
  auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

const PrintForm* CommandTable::printForm(std::string_view name) const {
  auto found = printForms_.find(name);
  return found == printForms_.end() ? nullptr : &found->second;
}

// Both bounds are inclusive: with 1 and 2, one or two arguments pass, while none or three throw.
// Equal bounds demand an exact count.
void checkArity(std::string_view usage, std::size_t minArgs, std::size_t maxArgs, Arguments args) {
  if (args.size() < minArgs) {
    throw CommandFailure("missing arguments (usage: " + std::string(usage) + ")");
  }
  if (args.size() > maxArgs) {
    throw CommandFailure("too many arguments (usage: " + std::string(usage) + ")");
  }
}

}  // namespace quilmera
