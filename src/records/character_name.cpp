/*
 * Walks a name sequence by sequence and reports the first problem it meets as a translatable text.
 */
#include "records/character_name.h"

#include "platform/system/translations.h"
#include "platform/system/utf8.h"

namespace quilmera {

std::optional<std::string> characterNameProblem(std::string_view name) {
  if (firstInvalidUtf8(name) != std::string_view::npos) return platform::translatable("broken text");
  for (std::size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    // C0 controls and DEL, then C1 controls (U+0080..U+009F, lead byte 0xC2).
    if (c < 0x20 || c == 0x7f) return platform::translatable("a control character");
    if (c == 0xc2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xa0)
      return platform::translatable("a control character");
    // The check above ruled out broken bytes, so whole steps keep c on a lead byte, never inside a
    // character.
    i += utf8SequenceLength(name.substr(i));
  }
  return std::nullopt;
}

}  // namespace quilmera
