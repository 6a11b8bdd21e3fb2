// Validation and splitting of resource paths.
#include "platform/resources/resource_path.h"

namespace quilmera::platform {

// Refuses forbidden characters in one pass, then checks each component between slashes, and splits
// at the last slash only once all have passed. "A/B/c" gives folder "A/B" and name "c"; "c" alone
// gives an empty folder.
std::optional<ResourcePath> parseResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return std::nullopt;
  for (char c : path)
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    // A trailing slash fails here too, since "A/" leaves an empty last component.
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  std::size_t last = path.rfind('/');
  if (last == std::string_view::npos) return ResourcePath{"", std::string(path)};
  return ResourcePath{std::string(path.substr(0, last)), std::string(path.substr(last + 1))};
}

}  // namespace quilmera::platform
