// UTF-8 checks for text that comes from outside: stored values, scene files,
// typed text.
#pragma once

#include <cstddef>
#include <string_view>

namespace quilmera {

// The byte length of the well-formed UTF-8 character that `text` starts
// with (1 to 4), or 0 when it starts with a broken, overlong or surrogate
// sequence (or is empty).
std::size_t utf8SequenceLength(std::string_view text);

// The offset of the first byte that is not part of well-formed UTF-8, or
// npos when the whole text is well-formed.
std::size_t firstInvalidUtf8(std::string_view text);

// The longest prefix of `text` holding at most `characters` whole characters
// (a broken byte counts as one), so a cut never splits a character.
std::string_view utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace quilmera
