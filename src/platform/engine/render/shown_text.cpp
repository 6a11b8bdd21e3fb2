// The visible prefix of a text, decoded and re-encoded as valid UTF-8.
#include "platform/engine/render/shown_text.h"

#include <algorithm>

namespace quilmera::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at `i` and its length in bytes; an invalid, overlong or
// surrogate sequence is one byte of U+FFFD.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return {b0, 1};
  std::size_t len = 0;
  char32_t cp = 0, min = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) len = 2, cp = b0 & 0x1F, min = 0x80;
  else if (b0 >= 0xE0 && b0 <= 0xEF) len = 3, cp = b0 & 0x0F, min = 0x800;
  else if (b0 >= 0xF0 && b0 <= 0xF4) len = 4, cp = b0 & 0x07, min = 0x10000;
  else return {kReplacement, 1};
  if (i + len > s.size()) return {kReplacement, 1};
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) return {kReplacement, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, 1};
  return {cp, len};
}

void encode(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isLineBreak(char32_t cp) { return cp == '\n' || cp == '\r' || cp == 0x2028 || cp == 0x2029; }

}  // namespace

std::string shownText(std::string_view text, const ShownTextLimits& limits) {
  const std::size_t lines = std::max<std::size_t>(1, limits.lines);
  const std::size_t perLine = std::max<std::size_t>(1, limits.perLine);
  std::string out;
  out.reserve(std::min(text.size(), limits.total * 4));
  std::size_t line = 1, column = 0, kept = 0;
  std::size_t i = 0;
  // The next \n and \r at or after i, found with memchr and kept, so that
  // skipping many overlong lines reads the text once.
  std::size_t nextLf = 0, nextCr = 0;
  const auto nextBreak = [&] {
    if (nextLf != std::string_view::npos && nextLf < i) nextLf = text.find('\n', i);
    if (nextCr != std::string_view::npos && nextCr < i) nextCr = text.find('\r', i);
    return std::min(nextLf, nextCr);
  };
  while (i < text.size() && kept < limits.total) {
    auto [cp, len] = decode(text, i);
    if (isLineBreak(cp)) {
      if (cp == '\r' && i + 1 < text.size() && text[i + 1] == '\n') len = 2;
      if (line == lines) break;
      ++line, column = 0;
      out.append(text.substr(i, len));
      i += len, ++kept;
      continue;
    }
    if (column == perLine) {
      if (limits.wrapped) {
        if (line == lines) break;
        ++line, column = 0;
      } else {
        // The rest of this line lies past the box; go on at its break.
        const std::size_t next = nextBreak();
        if (next == std::string_view::npos) break;
        i = next;
        continue;
      }
    }
    encode(out, cp == 0 ? kReplacement : cp);
    i += len, ++column, ++kept;
  }
  return out;
}

}  // namespace quilmera::platform
