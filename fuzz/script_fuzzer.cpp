// Feeds arbitrary bytes to the script reader: lines are cut at the line
// length limit, and every line either splits into words or is refused with
// a reason. Words never hold more bytes than their line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

#include "program/script_reader.h"
#include "program/script_tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  std::size_t lines = 0;
  for (;;) {
    const quilmera::ScriptLine read = quilmera::readScriptLine(in, line);
    if (read == quilmera::ScriptLine::End || read == quilmera::ScriptLine::TooLong) break;
    if (line.size() > quilmera::kMaxScriptLine) std::abort();
    if (++lines > size + 1) std::abort();
    const auto words = quilmera::tokenizeScriptLine(line);
    if (const auto* list = std::get_if<std::vector<std::string>>(&words)) {
      std::size_t bytes = 0;
      for (const std::string& w : *list) bytes += w.size();
      if (bytes > line.size()) std::abort();
    } else if (std::get<std::string>(words).empty()) {
      std::abort();  // a refusal says why
    }
  }
  return 0;
}
