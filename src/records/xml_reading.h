// Reading stored documents with pugixml: the parse and root check, and the
// small readers of values inside elements. Every failure throws
// DeserializeError naming the element path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace quilmera {

class StoredDocument {
 public:
  // Parses `text` (as already-decoded characters; the declared encoding is
  // ignored) and checks that its single root element is `rootName` in no
  // namespace.
  StoredDocument(std::string_view text, std::string_view rootName);
  pugi::xml_node root() const { return root_; }

 private:
  pugi::xml_document doc_;
  pugi::xml_node root_;
};

[[noreturn]] void failAt(pugi::xml_node node, std::string_view why);

// Whether a child element is one a record can name: unprefixed and in no
// namespace. Others are skipped like unknown elements. Readers only descend
// into elements that passed this check, so the parent is known to be in no
// namespace and only the element's own declarations matter.
bool inNoNamespace(pugi::xml_node element);

// Calls f(child) for every child element in no namespace, in document order.
template <class F>
void forEachChild(pugi::xml_node node, F&& f) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && inNoNamespace(child)) f(child);
  }
}

// xsi:nil="true" (or "1").
bool isNil(pugi::xml_node element);
// The value of xsi:type, when present.
std::optional<std::string_view> xsiType(pugi::xml_node element);

// The element's text content; white space standing alone is the empty text.
std::string textOf(pugi::xml_node element);
// No value when xsi:nil, else the text.
std::optional<std::string> optionalTextOf(pugi::xml_node element);
float floatOf(pugi::xml_node element);
bool boolOf(pugi::xml_node element);
std::int32_t intOf(pugi::xml_node element);

}  // namespace quilmera
