/*
 * Ties a JPG to a stored record by placing the record's digest, behind a fixed prefix, in a
 * comment segment right after the start-of-image marker. jpgStamp looks only at that place, so it
 * and stampedJpg must agree on the layout.
 */
#include "media/icon_stamp.h"

#include <cstdio>

namespace quilmera::media {
namespace {

constexpr std::string_view kPrefix = "quilmera-record:";

}  // namespace

std::string recordDigest(std::string_view storedDocument) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : storedDocument) {
    // The cast keeps bytes above 0x7f from being sign-extended into the upper bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::vector<std::uint8_t> stampedJpg(std::span<const std::uint8_t> jpg, const std::string& digest) {
  if (jpg.size() < 2 || jpg[0] != 0xff || jpg[1] != 0xd8) return {jpg.begin(), jpg.end()};
  const std::string comment = std::string(kPrefix) + digest;
  // The segment length counts its own two bytes but not the marker: 16 of prefix, 16 of digest and
  // 2 make 34.
  const std::size_t length = comment.size() + 2;
  std::vector<std::uint8_t> out;
  out.reserve(jpg.size() + length + 2);
  out.insert(out.end(), jpg.begin(), jpg.begin() + 2);
  out.insert(out.end(), {0xff, 0xfe, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length & 0xff)});
  out.insert(out.end(), comment.begin(), comment.end());
  out.insert(out.end(), jpg.begin() + 2, jpg.end());
  return out;
}

std::optional<std::string> jpgStamp(std::span<const std::uint8_t> start) {
  if (start.size() < 6 || start[0] != 0xff || start[1] != 0xd8 || start[2] != 0xff || start[3] != 0xfe)
    return std::nullopt;
  const std::size_t length = (std::size_t(start[4]) << 8) | start[5];
  // A length below 2 would make length - 2 wrap around; a comment cut off by the end of `start`
  // counts as none.
  if (length < 2 || 4 + length > start.size()) return std::nullopt;
  const std::string_view comment(reinterpret_cast<const char*>(start.data()) + 6, length - 2);
  if (!comment.starts_with(kPrefix)) return std::nullopt;
  return std::string(comment.substr(kPrefix.size()));
}

}  // namespace quilmera::media
