/*
 * Takes bytes straight from the stream buffer until a line break, the end of input or the length
 * bound; a last line without a break still counts as Read.
 */
#include "program/script_reader.h"

namespace quilmera {

ScriptLine readScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* bytes = in.rdbuf();
  bool any = false;
  for (;;) {
    const int c = bytes->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any ? ScriptLine::Read : ScriptLine::End;
    }
    any = true;
    if (c == '\n') return ScriptLine::Read;
    // Tested after the line break, so a line of exactly kMaxScriptLine bytes is still Read.
    if (line.size() == kMaxScriptLine) return ScriptLine::TooLong;
    line.push_back(static_cast<char>(c));
  }
}

}  // namespace quilmera
