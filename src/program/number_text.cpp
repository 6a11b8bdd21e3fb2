// Shortest round-trip float printing through std::to_chars.
#include "program/number_text.h"

#include <charconv>

namespace quilmera {

std::string numberText(float value) {
  // -0 and 0 are the same position to a reader of the output.
  if (value == 0.0f) value = 0.0f;
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string numbersText(std::initializer_list<float> values) {
  std::string text;
  for (float v : values) {
    if (!text.empty()) text += ' ';
    text += numberText(v);
  }
  return text;
}

}  // namespace quilmera
