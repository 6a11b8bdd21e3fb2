// Feeds arbitrary bytes to the scene file reader. It may refuse them only
// with a SceneFileError naming a line inside the text; any other way out
// (a crash, a stack overflow on deep nesting, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/scenes/scene_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const quilmera::platform::SceneDocument document = quilmera::platform::parseSceneDocument(text, "fuzz.xml");
    if (document.root.element.empty()) std::abort();
  } catch (const quilmera::platform::SceneFileError& e) {
    if (e.line() < 0 || static_cast<std::size_t>(e.line()) > size + 1) {
      std::fprintf(stderr, "error names line %d of a %zu-byte text\n", e.line(), size);
      std::abort();
    }
  }
  return 0;
}
