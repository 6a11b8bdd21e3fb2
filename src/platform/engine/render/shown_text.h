// ShownText: the part of a label's text that can show in its box, cut before
// it reaches the layout so that drawing costs the same for a text of ten
// characters over what shows and for one of ten million.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quilmera::platform {

struct ShownTextLimits {
  // Lines that can show; a line break (\n, \r, \r\n, U+2028, U+2029) starts one.
  std::size_t lines = 1;
  // Characters a line can hold: the most of the narrowest glyph that fit.
  std::size_t perLine = 1;
  // Wrapped text flows on to the next line when one is full; a line of
  // unwrapped text is cut there and the text goes on after its break.
  bool wrapped = true;
  // Characters in all, whatever the box (tiny fonts on a large box).
  std::size_t total = 1 << 16;
};

// A prefix of `text` within the limits (a wrapped paragraph of n characters
// takes at least n / perLine lines, so nothing that could show is dropped),
// as valid UTF-8: a byte that starts no valid sequence and a NUL each become
// U+FFFD. Cuts fall between characters, never inside a UTF-8 sequence.
// Linear in the characters kept (an overlong unwrapped line is skipped with
// a byte search).
std::string shownText(std::string_view text, const ShownTextLimits& limits);

}  // namespace quilmera::platform
