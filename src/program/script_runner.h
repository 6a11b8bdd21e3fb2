// Runs an automation script line by line against the command table.
#pragma once

#include <istream>
#include <ostream>

#include "program/command_table.h"

namespace quilmera {

// Exit code of the run: 0 when every line ran (or `quit` stopped it), 1 after
// the first failing line, whose "line N: why" goes to `errors`.
int runScript(std::istream& script, const CommandTable& table, DriverSession& session, std::ostream& errors);

}  // namespace quilmera
