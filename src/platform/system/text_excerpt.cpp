/*
 * Walks the input once and builds a quoted copy. Bytes from 0x80 up are put to utf8SequenceLength:
 * a whole character is copied as it is, while a broken byte is escaped alone and the walk resumes
 * at the next one.
 */
#include "platform/system/text_excerpt.h"

#include <cstdio>

#include "platform/system/utf8.h"

namespace quilmera {

std::string quotedExcerpt(std::string_view text, std::size_t limit) {
  std::string out = "\"";
  std::size_t i = 0;
  // The limit counts input bytes and is tested between characters, so a character that starts
  // before it is kept whole.
  while (i < text.size() && i < limit) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = utf8SequenceLength(text.substr(i));
      if (length > 0) {
        out.append(text.substr(i, length));
        i += length;
        continue;
      }
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          // Room for the four characters of \xNN and the terminating null.
          char escaped[5];
          std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
  if (i < text.size()) out += "...";
  return out;
}

}  // namespace quilmera
