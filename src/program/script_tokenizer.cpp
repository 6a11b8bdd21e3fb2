// The script line tokenizer.
#include "program/script_tokenizer.h"

namespace quilmera {
namespace {

// Counting '\r' as blank lets scripts with CRLF line ends work, since the reader strips only the
// '\n'.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::variant<std::vector<std::string>, std::string> tokenizeScriptLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (isBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    // Quotes do not end a word: a"b c"d is the single word ab cd. A '#' inside a word is also
    // plain, so a#b stays whole.
    while (i < line.size() && !isBlank(line[i])) {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      // A quoted stretch: blanks and # are plain characters inside it.
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          word += c;
          continue;
        }
        // A backslash as the last character leaves closed false, so it is reported as an
        // unterminated quote.
        if (i >= line.size()) break;
        const char escaped = line[i++];
        if (escaped == 'n') {
          word += '\n';
        } else if (escaped == '"' || escaped == '\\') {
          word += escaped;
        } else {
          return std::string("unknown escape \\") + escaped + " in quotes";
        }
      }
      if (!closed) return std::string("unterminated quote");
    }
    // Pushed even when empty, so "" passes an empty argument.
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace quilmera
