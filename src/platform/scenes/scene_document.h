// A scene file read into a plain tree of elements, each with its attributes
// and the line it starts on, so later checks can name file and line. Knows
// nothing of the engine: building the scene from the tree is scene_builder's.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quilmera::platform {

// How deep elements may nest in a scene file (the packaged scenes use about ten).
inline constexpr int kMaxSceneNesting = 64;

struct SceneNode {
  std::string element;
  int line = 0;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<SceneNode> children;

  // nullptr when the attribute is absent.
  const std::string* attribute(std::string_view name) const;
};

struct SceneDocument {
  std::filesystem::path file;
  SceneNode root;
};

// A scene file that cannot be used: "FILE:LINE: reason".
class SceneFileError : public std::runtime_error {
 public:
  SceneFileError(const std::filesystem::path& file, int line, const std::string& reason);
  const std::filesystem::path& file() const { return file_; }
  int line() const { return line_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  int line_;
  std::string reason_;
};

// Throws SceneFileError when the file is missing or is not well-formed XML.
SceneDocument readSceneDocument(const std::filesystem::path& file);
// The same from text in memory; `file` names it in errors.
SceneDocument parseSceneDocument(std::string_view text, const std::filesystem::path& file);

}  // namespace quilmera::platform
