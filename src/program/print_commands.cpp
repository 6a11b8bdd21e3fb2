// `print FORM ...` and `expect FORM ... is VALUE` over the table's print forms.
#include "program/print_commands.h"

#include "program/command_support.h"
#include "program/driver_session.h"

namespace quilmera {
namespace {

const PrintForm& formNamed(const CommandTable& table, const std::string& name) {
  const PrintForm* form = table.printForm(name);
  if (form == nullptr) throw CommandFailure("unknown print form \"" + name + "\"");
  return *form;
}

}  // namespace

void addPrintCommands(CommandTable& table) {
  table.addCommand("print", {"print FORM ...", 1, SIZE_MAX, [](DriverSession& s, Arguments args) {
    const PrintForm& form = formNamed(*s.commands, args[0]);
    const Arguments rest = args.subspan(1);
    checkArity("print " + form.usage, form.minArgs, form.maxArgs, rest);
    s.out << form.read(s, rest) << '\n';
  }});
  table.addCommand("expect", {"expect FORM ... is VALUE", 2, SIZE_MAX, [](DriverSession& s, Arguments args) {
    const PrintForm& form = formNamed(*s.commands, args[0]);
    // The first "is" after the form's required arguments ends them.
    std::size_t is = 1 + form.minArgs;
    while (is < args.size() && args[is] != "is") ++is;
    if (is >= args.size()) throw CommandFailure("missing \"is VALUE\" (usage: expect " + form.usage + " is VALUE)");
    const Arguments formArgs = args.subspan(1, is - 1);
    checkArity("expect " + form.usage + " is VALUE", form.minArgs, form.maxArgs, formArgs);
    // A VALUE may span several words ("1 0 0 1").
    const std::string want = driver::joined(args.subspan(is + 1), ' ');
    const std::string got = form.read(s, formArgs);
    if (got != want) {
      throw CommandFailure("expected " + driver::joined(args.subspan(0, is), ' ') + " to be \"" + want +
                           "\", got \"" + got + "\"");
    }
  }});
}

}  // namespace quilmera
