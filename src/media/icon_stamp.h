// Which look an icon shows: every icon the app writes carries, in a JPEG
// comment, the digest of the stored record it was taken for. An icon whose
// digest is not its record's (a save the app was killed or quit in before
// the icon was taken, a character deleted and saved again) is stale; icons
// written before the stamp carry none and are taken as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilmera::media {

// The digest of a stored record document (FNV-1a, 64 bits, in hex).
std::string recordDigest(std::string_view storedDocument);

// `jpg` with a comment holding `digest` right after its start of image.
std::vector<std::uint8_t> stampedJpg(std::span<const std::uint8_t> jpg, const std::string& digest);

// The digest in the comment of a JPG's first bytes, or nullopt when it has
// none (or is no JPG).
std::optional<std::string> jpgStamp(std::span<const std::uint8_t> start);

// How many bytes of an icon jpgStamp needs.
inline constexpr std::size_t kStampBytes = 64;

}  // namespace quilmera::media
