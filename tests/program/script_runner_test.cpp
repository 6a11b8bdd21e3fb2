// The script loop over a small table: output, failures with line numbers,
// print/expect, quit.
#include "program/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "program/driver_session.h"
#include "program/print_commands.h"
#include "program/script_reader.h"

namespace quilmera {
namespace {

// Runs whole scripts through runScript and compares the exit code, the output and the error text.
// runLines builds a new table, streams and session for each script, so nothing carries over
// between cases. Commands write to the session's stream while a failing line's message goes to a
// separate one, so each can be checked alone.
struct ScriptRun {
  int code;
  std::string out;
  std::string err;
};

ScriptRun runLines(const std::string& script) {
  CommandTable table;
  addPrintCommands(table);
  // Takes one to three words; the brackets show where each argument starts and ends, so a quoted
  // "b c" prints as [b c].
  table.addCommand("say", {"say WORD...", 1, 3, [](DriverSession& s, Arguments a) {
                             for (const auto& w : a) s.out << '[' << w << ']';
                             s.out << '\n';
                           }});
  table.addCommand("quit", {"quit", 0, 0, [](DriverSession& s, Arguments) { s.quit = true; }});
  // Throws a standard exception, whose text the runner must report with the line number.
  table.addCommand(
      "boom", {"boom", 0, 0, [](DriverSession&, Arguments) -> void { throw std::out_of_range("index out of range"); }});
  table.addPrintForm("twice", {"twice WORD", 1, 1, [](DriverSession&, Arguments a) { return a[0] + " " + a[0]; }});
  std::istringstream in(script);
  std::ostringstream out, err;
  // There is no app behind this session, so the commands in the table must not touch it.
  DriverSession session{nullptr, out};
  const int code = runScript(in, table, session, err);
  return {code, out.str(), err.str()};
}

TEST(ScriptRunner, RunsLinesAndStopsAtQuit) {
  const ScriptRun r = runLines("# header\n\nsay a \"b c\"\nprint twice x\nexpect twice y is y y\nquit\nsay never\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "[a][b c]\nx x\n");
  EXPECT_EQ(r.err, "");
}

TEST(ScriptRunner, FirstFailingLineEndsTheRunWithItsNumber) {
  struct Case {
    std::string script;
    std::string err;
  };
  const Case cases[] = {
      {"say a\nfrobnicate\nsay b\n", "line 2: unknown command \"frobnicate\"\n"},
      {"say\n", "line 1: missing arguments (usage: say WORD...)\n"},
      {"say 1 2 3 4\n", "line 1: too many arguments (usage: say WORD...)\n"},
      {"say \"open\n", "line 1: unterminated quote\n"},
      {"\n\nexpect twice x is x\n", "line 3: expected twice x to be \"x\", got \"x x\"\n"},
      {"expect twice x\n", "line 1: missing \"is VALUE\" (usage: expect twice WORD is VALUE)\n"},
      {"print nothing\n", "line 1: unknown print form \"nothing\"\n"},
      {"print twice\n", "line 1: missing arguments (usage: print twice WORD)\n"},
      {"boom\n", "line 1: index out of range\n"},
      // Hostile lines: quoted short and escaped, or refused for their length.
      {std::string(100000, 'x') + "\n", "line 1: unknown command \"" + std::string(40, 'x') + "\"...\n"},
      {std::string("ju\0mp\x1b[2J\n", 9), "line 1: unknown command \"ju\\x00mp\\x1B[2J\"\n"},
      {"say a\n" + std::string(kMaxScriptLine + 1, 'x'), "line 2: the line is longer than 1048576 bytes\n"},
  };
  for (const Case& c : cases) {
    const ScriptRun r = runLines(c.script);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_EQ(r.err, c.err) << c.script;
  }
}

}  // namespace
}  // namespace quilmera
