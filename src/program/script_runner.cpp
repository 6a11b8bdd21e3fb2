// The script loop: tokenize, look up, check arguments, run, report.
#include "program/script_runner.h"

#include <string>
#include <variant>

#include "platform/system/text_excerpt.h"
#include "program/app.h"
#include "program/driver_session.h"
#include "program/script_reader.h"
#include "program/script_tokenizer.h"

namespace quilmera {
namespace {

void runLine(const std::vector<std::string>& words, const CommandTable& table, DriverSession& session) {
  const Command* command = table.command(words.front());
  if (command == nullptr) throw CommandFailure("unknown command " + quotedExcerpt(words.front(), 40));
  const Arguments args(words.data() + 1, words.size() - 1);
  checkArity(command->usage, command->minArgs, command->maxArgs, args);
  command->run(session, args);
}

}  // namespace

int runScript(std::istream& script, const CommandTable& table, DriverSession& session, std::ostream& errors) {
  session.commands = &table;
  std::string line;
  for (int number = 1;; ++number) {
    const ScriptLine read = readScriptLine(script, line);
    if (read == ScriptLine::End) break;
    std::string failure;
    try {
      if (read == ScriptLine::TooLong) {
        throw CommandFailure("the line is longer than " + std::to_string(kMaxScriptLine) + " bytes");
      }
      auto tokens = tokenizeScriptLine(line);
      if (auto* reason = std::get_if<std::string>(&tokens)) throw CommandFailure(*reason);
      const auto& words = std::get<std::vector<std::string>>(tokens);
      if (words.empty()) continue;
      runLine(words, table, session);
      session.out.flush();
    } catch (const std::exception& e) {
      // A CommandFailure, or anything else that escapes a command: this line's failure.
      failure = e.what();
    }
    if (!failure.empty()) {
      session.out.flush();
      errors << "line " << number << ": " << failure << std::endl;
      return 1;
    }
    // The app may quit by itself (its quit button): the script ends with it.
    if (session.quit || (session.app && session.app->engine().quitRequested())) break;
  }
  return 0;
}

}  // namespace quilmera
