// Inside the record reader only: how a failed read of a stored document
// unwinds out of the nested element readers (empty text, text that is not
// well-formed XML, the wrong root element, a value that does not parse).
// Helper::Deserialize turns it into its Result's error.
#pragma once

#include <stdexcept>

namespace quilmera {

class DeserializeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quilmera
