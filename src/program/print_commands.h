// The `print` and `expect` commands, which read through the print forms.
#pragma once

#include "program/command_table.h"

namespace quilmera {

void addPrintCommands(CommandTable& table);

}  // namespace quilmera
