// The one error a failed read of a stored document throws: empty text, text
// that is not well-formed XML, the wrong root element, or a value that does
// not parse as its type. No partial record is ever returned.
#pragma once

#include <stdexcept>

namespace quilmera {

class DeserializeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quilmera
