// Reading an automation script one line at a time with a bound on the line
// length, so endless input without line breaks (`--script /dev/zero`) fails
// at once instead of filling memory.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace quilmera {

// The longest script line read (1 MiB: room for long typed texts).
inline constexpr std::size_t kMaxScriptLine = std::size_t{1} << 20;

enum class ScriptLine { Read, End, TooLong };

// Reads the next line (without its line break) into `line`. End: nothing
// was left; TooLong: the line went on past kMaxScriptLine bytes.
ScriptLine readScriptLine(std::istream& in, std::string& line);

}  // namespace quilmera
