// Percent encoding of character names for icon files.
#include "media/icon_file_name.h"

#include <array>

namespace quilmera::media {

namespace {

bool keptAsIs(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// The app's own files in the private folder ("sendFile.JPG",
// "LoadedFondo.JPG"): on a disk that ignores case, an icon encoded as one of
// these would replace it, so their first letter is encoded too.
constexpr std::array<std::string_view, 2> kAppFiles = {"sendfile", "loadedfondo"};

}  // namespace

std::string encodeFileName(std::string_view name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(name.size());
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (keptAsIs(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  for (std::string_view app : kAppFiles)
    if (out == app) out.replace(0, 1, "%" + std::string{kHex[out[0] >> 4], kHex[out[0] & 15]});
  return out;
}

std::filesystem::path iconFileName(std::string_view characterName) {
  const std::string encoded = encodeFileName(characterName);
  std::filesystem::path path;
  std::size_t at = 0;
  // Full segments become folders; the rest (never empty unless the name is) the file.
  while (encoded.size() - at > kSegmentLength) {
    path /= encoded.substr(at, kSegmentLength);
    at += kSegmentLength;
  }
  path /= encoded.substr(at) + ".JPG";
  return path;
}

}  // namespace quilmera::media
