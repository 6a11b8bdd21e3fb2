// A short, printable piece of outside input for an error message: a script
// line, a stored value, a file name may be megabytes long or hold control
// bytes that would garble a terminal or a log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quilmera {

// `text` in double quotes, cut after `limit` bytes ("..." then says so), with
// quotes, backslashes, control bytes and bytes of broken UTF-8 escaped (\", \\,
// \n, \t, \xNN). Whole UTF-8 characters pass as they are.
std::string quotedExcerpt(std::string_view text, std::size_t limit = 60);

}  // namespace quilmera
