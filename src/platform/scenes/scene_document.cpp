// pugixml reading of scene files into SceneNode trees, with byte offsets
// turned into line numbers.
#include "platform/scenes/scene_document.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace quilmera::platform {
namespace {

// Start offsets of every line, for offset-to-line lookups.
class LineIndex {
 public:
  explicit LineIndex(std::string_view text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') starts_.push_back(i + 1);
    }
  }
  int lineOf(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto after = std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - starts_.begin());
  }

 private:
  std::vector<std::size_t> starts_;
};

SceneNode convert(const pugi::xml_node& node, const LineIndex& lines) {
  SceneNode out;
  out.element = node.name();
  out.line = lines.lineOf(node.offset_debug());
  for (const auto& a : node.attributes()) {
    if (out.attribute(a.name()) != nullptr) {
      throw SceneFileError({}, out.line, "attribute \"" + std::string(a.name()) + "\" given twice");
    }
    out.attributes.emplace_back(a.name(), a.value());
  }
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) {
      out.children.push_back(convert(child, lines));
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      const std::string_view text = child.value();
      const auto firstWord = text.find_first_not_of(" \t\r\n");
      if (firstWord != std::string_view::npos) {
        throw SceneFileError({}, lines.lineOf(child.offset_debug() + static_cast<std::ptrdiff_t>(firstWord)),
                             "unexpected text inside <" + out.element + ">");
      }
    }
  }
  return out;
}

}  // namespace

const std::string* SceneNode::attribute(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

SceneFileError::SceneFileError(const std::filesystem::path& file, int line, const std::string& reason)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + reason),
      file_(file),
      line_(line),
      reason_(reason) {}

SceneDocument parseSceneDocument(std::string_view text, const std::filesystem::path& file) {
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed =
      xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  const LineIndex lines(text);
  if (!parsed) throw SceneFileError(file, lines.lineOf(parsed.offset), parsed.description());
  const pugi::xml_node root = xml.document_element();
  if (!root) throw SceneFileError(file, 1, "no root element");
  try {
    return SceneDocument{file, convert(root, lines)};
  } catch (const SceneFileError& e) {
    throw SceneFileError(file, e.line(), e.reason());
  }
}

SceneDocument readSceneDocument(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneFileError(file, 0, "cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  return parseSceneDocument(text.str(), file);
}

}  // namespace quilmera::platform
