// pugixml reading of scene files into SceneNode trees, with byte offsets
// turned into line numbers.
#include "platform/scenes/scene_document.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_set>

#include "platform/system/text_excerpt.h"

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
  // Ascending by construction, which the binary search in lineOf needs.
  std::vector<std::size_t> starts_;
};

// Errors leave here with an empty path, since only parseSceneDocument knows the file. The root has
// depth 1, so level 64 still passes and level 65 throws.
SceneNode convert(const pugi::xml_node& node, const LineIndex& lines, int depth) {
  SceneNode out;
  out.element = node.name();
  out.line = lines.lineOf(node.offset_debug());
  // Reading, building and drawing all walk the tree by recursion; a bound on
  // the nesting keeps a hostile file from running any of them out of stack.
  if (depth > kMaxSceneNesting) {
    throw SceneFileError({}, out.line, "elements nested deeper than " + std::to_string(kMaxSceneNesting) + " levels");
  }
  // The views point into pugixml's own buffer, which parseSceneDocument keeps alive for the whole
  // walk.
  std::unordered_set<std::string_view> names;
  for (const auto& a : node.attributes()) {
    // pugixml itself accepts repeated attributes, so they have to be caught here.
    if (!names.insert(a.name()).second) {
      throw SceneFileError({}, out.line, "attribute " + quotedExcerpt(a.name(), 40) + " given twice");
    }
    out.attributes.emplace_back(a.name(), a.value());
  }
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) {
      out.children.push_back(convert(child, lines, depth + 1));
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

// The pointer leads into this node, so it lasts only while the node and its attribute list stay
// unchanged.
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
  // Fixing the encoding to UTF-8 avoids a conversion, so parser offsets count the same bytes as
  // LineIndex.
  const pugi::xml_parse_result parsed =
      xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  const LineIndex lines(text);
  if (!parsed) throw SceneFileError(file, lines.lineOf(parsed.offset), parsed.description());
  const pugi::xml_node root = xml.document_element();
  if (!root) throw SceneFileError(file, 1, "no root element");
  try {
    return SceneDocument{file, convert(root, lines, 1)};
  } catch (const SceneFileError& e) {
    // Rebuilt rather than rethrown, because the message is composed in the constructor and must
    // include the path.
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
