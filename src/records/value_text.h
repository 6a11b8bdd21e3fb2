// The text forms of the numbers and truth values inside stored documents.
//
// Floats are written in the invariant general form: 7 significant digits, or
// 9 when 7 do not read back as the same float; exponent form ("1E-05",
// "1E+07") when the first digit's exponent is below -4 or at least the digit
// count; "INF", "-INF", "NaN", "-0". Reading accepts those and the usual
// decimal and exponent forms, with surrounding XML white space.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quilmera {

std::string formatFloat(float value);
std::optional<float> parseFloat(std::string_view text);

inline const char* formatBool(bool value) { return value ? "true" : "false"; }
// "true", "false", "1", "0".
std::optional<bool> parseBool(std::string_view text);

std::string formatInt(std::int32_t value);
// Decimal with an optional sign; nullopt beyond 32 bits.
std::optional<std::int32_t> parseInt(std::string_view text);

}  // namespace quilmera
