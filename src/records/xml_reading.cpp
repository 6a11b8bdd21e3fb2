// pugixml-based reading of stored documents. Namespace prefixes are resolved
// by walking the in-scope xmlns declarations, so xsi:nil and xsi:type are
// recognised under any prefix bound to the schema-instance namespace.
#include "records/xml_reading.h"

#include <vector>

#include "platform/system/text_excerpt.h"
#include "records/deserialize_error.h"
#include "records/value_text.h"
#include "records/xml_wellformed.h"
#include "records/xml_writer.h"

namespace quilmera {
namespace {

// The namespace a prefix ("" for the default) is bound to at `node`; empty
// when unbound.
std::string_view namespaceOf(pugi::xml_node node, std::string_view prefix) {
  const std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
  for (; node && node.type() == pugi::node_element; node = node.parent()) {
    if (pugi::xml_attribute a = node.attribute(attribute.c_str())) return a.value();
  }
  return {};
}

// The attribute `localName` of the schema-instance namespace, if present.
pugi::xml_attribute xsiAttribute(pugi::xml_node element, std::string_view localName) {
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view name = a.name();
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos || name.substr(colon + 1) != localName) continue;
    if (namespaceOf(element, name.substr(0, colon)) == kXsiNamespace) return a;
  }
  return {};
}

std::string pathOf(pugi::xml_node node) {
  std::vector<std::string_view> names;
  for (; node && node.type() == pugi::node_element; node = node.parent()) names.push_back(node.name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += *it;
  }
  return path;
}

}  // namespace

void failAt(pugi::xml_node node, std::string_view why) {
  throw DeserializeError(pathOf(node) + ": " + std::string(why));
}

StoredDocument::StoredDocument(std::string_view text, std::string_view rootName) {
  if (text.empty()) throw DeserializeError("empty document");
  if (Status wellFormed = checkWellFormed(text); !wellFormed) throw DeserializeError(wellFormed.error());
  // parse_eol turns CR LF and lone CR into LF; white-space-only text is not
  // kept (no parse_ws_pcdata), so it reads as the empty text.
  const pugi::xml_parse_result parsed =
      doc_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    throw DeserializeError(std::string("not well-formed XML at offset ") + std::to_string(parsed.offset) + ": " +
                           parsed.description());
  }
  for (pugi::xml_node child = doc_.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) {
      if (root_) throw DeserializeError("more than one root element");
      root_ = child;
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      throw DeserializeError("text outside the root element");
    }
  }
  if (!root_) throw DeserializeError("no root element");
  if (std::string_view(root_.name()) != rootName || !inNoNamespace(root_)) {
    throw DeserializeError("root element is " + quotedExcerpt(root_.name(), 40) + ", not <" + std::string(rootName) +
                           ">");
  }
}

bool inNoNamespace(pugi::xml_node element) {
  const std::string_view name = element.name();
  if (name.find(':') != std::string_view::npos) return false;
  // The parent is in no namespace (the root's parent is the document), so
  // only a default namespace declared here can move the element out of it.
  const pugi::xml_attribute declared = element.attribute("xmlns");
  return !declared || *declared.value() == '\0';
}

bool isNil(pugi::xml_node element) {
  const pugi::xml_attribute nil = xsiAttribute(element, "nil");
  if (!nil) return false;
  const std::optional<bool> value = parseBool(nil.value());
  if (!value) failAt(element, "xsi:nil is " + quotedExcerpt(nil.value()) + ", not a truth value");
  return *value;
}

std::optional<std::string_view> xsiType(pugi::xml_node element) {
  const pugi::xml_attribute type = xsiAttribute(element, "type");
  if (!type) return std::nullopt;
  return std::string_view(type.value());
}

std::string textOf(pugi::xml_node element) {
  std::string text;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    switch (child.type()) {
      case pugi::node_pcdata:
      case pugi::node_cdata: text += child.value(); break;
      case pugi::node_element: failAt(element, "holds elements where a value is expected");
      default: break;  // comments and processing instructions
    }
  }
  return text;
}

std::optional<std::string> optionalTextOf(pugi::xml_node element) {
  if (isNil(element)) return std::nullopt;
  return textOf(element);
}

namespace {
std::string valueTextOf(pugi::xml_node element) {
  if (isNil(element)) failAt(element, "has no value");
  return textOf(element);
}
}  // namespace

float floatOf(pugi::xml_node element) {
  const std::string text = valueTextOf(element);
  const std::optional<float> value = parseFloat(text);
  if (!value) failAt(element, quotedExcerpt(text) + " is not a number");
  return *value;
}

bool boolOf(pugi::xml_node element) {
  const std::string text = valueTextOf(element);
  const std::optional<bool> value = parseBool(text);
  if (!value) failAt(element, quotedExcerpt(text) + " is not a truth value");
  return *value;
}

std::int32_t intOf(pugi::xml_node element) {
  const std::string text = valueTextOf(element);
  const std::optional<std::int32_t> value = parseInt(text);
  if (!value) failAt(element, quotedExcerpt(text) + " is not a 32-bit integer");
  return *value;
}

}  // namespace quilmera
