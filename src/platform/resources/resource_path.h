// Resource paths ("Sprites/ojos/ojos_3", "mascara"): checked so that a path
// can only name something inside the asset folder, and split into the folder
// and the last name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quilmera::platform {

struct ResourcePath {
  std::string folder;  // "" for the asset root, else "A/B" without a trailing slash
  std::string name;    // the last component
};

// Nothing for paths that are empty, absolute, contain "..", ".", empty
// components, backslashes or control characters.
std::optional<ResourcePath> parseResourcePath(std::string_view path);

}  // namespace quilmera::platform
