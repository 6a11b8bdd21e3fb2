// Feeds arbitrary bytes to Helper::Deserialize of every stored type. The first
// byte picks the type ('0' Personaje, '1' list of texts, '2' positions,
// '3' colours, '4' props, '5' single text, '6' int); the rest is the
// document. Reading may fail only with an error result (an exception that
// escapes is a finding). Whatever reads must
// write a document that reads again, and after one normalising pass (line
// ends, blank texts) writing and reading must be a fixed point.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "records/helper.h"

namespace {

using quilmera::Helper;

[[noreturn]] void fault(const char* what, const std::string& document) {
  std::fprintf(stderr, "%s\n--- document ---\n%s\n", what, document.c_str());
  std::abort();
}

template <class T>
T readOwn(const std::string& written) {
  quilmera::Result<T> read = Helper::Deserialize<T>(written);
  if (!read) {
    std::fprintf(stderr, "%s\n", read.error().c_str());
    fault("a written document does not read back", written);
  }
  return std::move(*read);
}

template <class T>
void check(std::string_view input) {
  const quilmera::Result<T> value = Helper::Deserialize<T>(input);
  if (!value) return;
  const std::string first = Helper::Serialize(*value);
  const std::string second = Helper::Serialize(readOwn<T>(first));
  const std::string third = Helper::Serialize(readOwn<T>(second));
  if (second != third) fault("writing and reading is not a fixed point", second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view document(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (static_cast<std::uint8_t>(data[0] - '0') % 7) {
    case 0: check<quilmera::Personaje>(document); break;
    case 1: check<quilmera::TextList>(document); break;
    case 2: check<std::vector<quilmera::StoredPosition>>(document); break;
    case 3: check<std::vector<quilmera::StoredColour>>(document); break;
    case 4: check<quilmera::ListaDragables>(document); break;
    case 5: check<std::optional<std::string>>(document); break;
    default: check<int>(document); break;
  }
  return 0;
}
