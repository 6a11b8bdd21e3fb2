// Numbers as the driver prints them: the shortest text that reads back to the
// same float, with blanks between the numbers of a tuple.
#pragma once

#include <initializer_list>
#include <string>

namespace quilmera {

std::string numberText(float value);
std::string numbersText(std::initializer_list<float> values);

}  // namespace quilmera
