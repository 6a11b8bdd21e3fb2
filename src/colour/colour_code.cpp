/*
 * Reads typed colour codes into 8-bit colours and writes them back. Length and digits are checked
 * before a channel is put together, and the output has six digits whichever form was read.
 */
#include "colour/colour_code.h"

#include <array>
#include <cstdint>

namespace quilmera::colour {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<Colour8> parseColourCode(std::string_view text) {
  // Only outer blanks go: "# abc" still has four characters after the "#" and is refused.
  text = trimmed(text);
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6) return std::nullopt;
  std::array<int, 6> digits{};
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((digits[i] = hexDigit(text[i])) < 0) return std::nullopt;
  // For "#1af" the digits are 1, 10, 15 and channel 1 is 10 * 16 + 10 = 170; "#11aaff" takes
  // digits 2 and 3 and gives the same 170.
  const auto channel = [&](int k) {
    // The short form doubles each digit: "#abc" is "#aabbcc".
    const int high = text.size() == 3 ? digits[k] : digits[2 * k];
    const int low = text.size() == 3 ? digits[k] : digits[2 * k + 1];
    return static_cast<std::uint8_t>(high * 16 + low);
  };
  return Colour8{channel(0), channel(1), channel(2), 255};
}

std::string colourCode(Colour8 c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "#";
  for (std::uint8_t v : {c.r, c.g, c.b}) {
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
  }
  return out;
}

}  // namespace quilmera::colour
