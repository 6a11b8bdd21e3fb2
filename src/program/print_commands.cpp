// `print FORM ...`, `expect FORM ... is VALUE` and `await FORM ... is VALUE`
// over the table's print forms.
#include "program/print_commands.h"

#include <chrono>

#include "program/command_support.h"
#include "program/driver_session.h"

namespace quilmera {
namespace {

const PrintForm& formNamed(const CommandTable& table, const std::string& name) {
  const PrintForm* form = table.printForm(name);
  if (form == nullptr) throw CommandFailure("unknown print form \"" + name + "\"");
  return *form;
}

// The parts of `expect FORM ... is VALUE` and of `await`.
struct Expectation {
  const PrintForm* form;
  Arguments formArgs;
  std::string want;
  std::string what;  // "FORM ..." as written, for the failure
};

Expectation expectation(DriverSession& s, const std::string& command, Arguments args) {
  const PrintForm& form = formNamed(*s.commands, args[0]);
  // The first "is" after the form's required arguments ends them.
  std::size_t is = 1 + form.minArgs;
  while (is < args.size() && args[is] != "is") ++is;
  if (is >= args.size())
    throw CommandFailure("missing \"is VALUE\" (usage: " + command + " " + form.usage + " is VALUE)");
  const Arguments formArgs = args.subspan(1, is - 1);
  checkArity(command + " " + form.usage + " is VALUE", form.minArgs, form.maxArgs, formArgs);
  // A VALUE may span several words ("1 0 0 1").
  return {&form, formArgs, driver::joined(args.subspan(is + 1), ' '), driver::joined(args.subspan(0, is), ' ')};
}

// Work on other threads (the GIF encoder) ends in real time, not app time.
constexpr std::chrono::seconds kAwaitLimit{30};

}  // namespace

void addPrintCommands(CommandTable& table) {
  table.addCommand("print", {"print FORM ...", 1, SIZE_MAX, [](DriverSession& s, Arguments args) {
                               const PrintForm& form = formNamed(*s.commands, args[0]);
                               const Arguments rest = args.subspan(1);
                               checkArity("print " + form.usage, form.minArgs, form.maxArgs, rest);
                               s.out << form.read(s, rest) << '\n';
                             }});
  table.addCommand("expect",
                   {"expect FORM ... is VALUE", 2, SIZE_MAX, [](DriverSession& s, Arguments args) {
                      const Expectation e = expectation(s, "expect", args);
                      const std::string got = e.form->read(s, e.formArgs);
                      if (got != e.want)
                        throw CommandFailure("expected " + e.what + " to be \"" + e.want + "\", got \"" + got + "\"");
                    }});
  // Runs frames, checking after each (and before the first), until the form
  // reads VALUE; fails after 30 s of real time. A form that cannot be read
  // yet (a file still being written) is waited for too.
  table.addCommand("await", {"await FORM ... is VALUE", 2, SIZE_MAX, [](DriverSession& s, Arguments args) {
                               const Expectation e = expectation(s, "await", args);
                               const auto giveUp = std::chrono::steady_clock::now() + kAwaitLimit;
                               std::string got;
                               const auto read = [&] {
                                 try {
                                   got = e.form->read(s, e.formArgs);
                                   return got == e.want;
                                 } catch (const CommandFailure& failure) {
                                   got = failure.what();
                                   return false;
                                 }
                               };
                               while (!read()) {
                                 if (std::chrono::steady_clock::now() > giveUp) {
                                   throw CommandFailure("waited 30 s for " + e.what + " to be \"" + e.want +
                                                        "\", still \"" + got + "\"");
                                 }
                                 driver::runFrames(s, 1);
                               }
                             }});
}

}  // namespace quilmera
