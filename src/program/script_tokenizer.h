// Splitting of one automation-script line into words: blanks separate words,
// "..." quotes (with \" \\ \n inside), # at the start of a word begins a comment.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quilmera {

// The words of the line, or why it cannot be read.
std::variant<std::vector<std::string>, std::string> tokenizeScriptLine(std::string_view line);

}  // namespace quilmera
