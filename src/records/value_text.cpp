// Number and truth-value text forms. Formatting goes through std::to_chars
// (locale-free); float reading through strtof_l in the "C" locale after a
// check of the accepted grammar, so hex floats, "inf" or "nan" spellings never
// slip in.
#include "records/value_text.h"

#include <locale.h>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace quilmera {
namespace {

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [+-]? (D+ (. D*)? | . D+) ([eE] [+-]? D+)?
bool isDecimalNumber(std::string_view t) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    return i - start;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == t.size();
}

locale_t cLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Reads a checked decimal number; out of range reads as the infinity or the
// zero it rounds to.
float readDecimal(std::string_view text) {
  std::array<char, 64> small;
  if (text.size() < small.size()) {
    text.copy(small.data(), text.size());
    small[text.size()] = '\0';
    return strtof_l(small.data(), nullptr, cLocale());
  }
  const std::string terminated(text);
  return strtof_l(terminated.c_str(), nullptr, cLocale());
}

// The general form with `digits` significant digits, NUL-terminated in
// `buffer`; returns its length.
std::size_t generalForm(float value, int digits, std::array<char, 48>& buffer) {
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value, std::chars_format::general, digits);
  *result.ptr = '\0';
  return static_cast<std::size_t>(result.ptr - buffer.data());
}

}  // namespace

std::string formatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  std::array<char, 48> buffer;
  std::size_t length = generalForm(value, 7, buffer);
  if (strtof_l(buffer.data(), nullptr, cLocale()) != value) length = generalForm(value, 9, buffer);
  std::string text(buffer.data(), length);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

std::optional<float> parseFloat(std::string_view text) {
  text = trim(text);
  if (text == "INF") return HUGE_VALF;
  if (text == "-INF") return -HUGE_VALF;
  if (text == "NaN") return std::nanf("");
  if (!isDecimalNumber(text)) return std::nullopt;
  return readDecimal(text);
}

std::optional<bool> parseBool(std::string_view text) {
  text = trim(text);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::string formatInt(std::int32_t value) { return std::to_string(value); }

std::optional<std::int32_t> parseInt(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace quilmera
