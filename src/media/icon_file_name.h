// The file that holds a character's icon, relative to the app's private
// folder. A name the user typed reaches the disk only encoded: lower-case
// letters, digits and "_" stay, every other byte (capitals, ".", "/", "-",
// blanks, NUL, UTF-8 and invalid bytes alike) becomes "%" and two lower-case
// hex digits. So every name stays inside the folder, no name starts like an
// option, and two names that differ in any byte (case included) never share
// a file, also on a disk that ignores case. Long encodings are split into
// folders of at most kSegmentLength characters, so no single file name
// exceeds what file systems allow.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quilmera::media {

inline constexpr std::size_t kSegmentLength = 120;

// "Ana" → "%41na.JPG"; "ana" → "ana.JPG".
std::filesystem::path iconFileName(std::string_view characterName);

// The encoded form alone (no extension, no folders).
std::string encodeFileName(std::string_view name);

}  // namespace quilmera::media
