// Feeds arbitrary text (and a wrap width from its first two bytes) to the
// label line layout with a stand-in measure in which each byte has its own
// width. Every line must be a piece of the text, in order, never wider than
// the wrap width unless it is one character, and the layout must stop
// within its line limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/text_layout.h"
#include "platform/system/utf8.h"

namespace {

int widthOf(std::string_view piece) {
  int w = 0;
  for (const char c : piece) w += 1 + static_cast<unsigned char>(c) % 23;
  return w;
}

std::size_t fits(std::string_view piece, int width) {
  std::size_t bytes = 0;
  int used = 0;
  while (bytes < piece.size()) {
    const std::size_t length = std::max<std::size_t>(1, quilmera::utf8SequenceLength(piece.substr(bytes)));
    const int w = widthOf(piece.substr(bytes, length));
    if (used + w > width) break;
    used += w;
    bytes += length;
  }
  return std::min(bytes, piece.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int wrap = (data[0] | (data[1] << 8)) % 2048;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  constexpr std::size_t kMaxLines = 200;
  const auto lines = quilmera::platform::layoutLines(text, wrap, 4096, kMaxLines, fits);
  if (lines.size() > kMaxLines) std::abort();
  const char* previousEnd = text.data();
  for (const std::string_view line : lines) {
    if (line.data() < previousEnd || line.data() + line.size() > text.data() + text.size()) std::abort();
    previousEnd = line.data() + line.size();
    const std::size_t first = std::max<std::size_t>(1, quilmera::utf8SequenceLength(line));
    if (wrap > 0 && line.size() > first && widthOf(line) > wrap) std::abort();
  }
  return 0;
}
