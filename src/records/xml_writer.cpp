// Writing stored documents byte for byte.
#include "records/xml_writer.h"

#include <cassert>

namespace quilmera {

// Copies runs of plain text whole and replaces only the character that ends each run: "a<b&c"
// comes out as "a&lt;b&amp;c". Quotes pass unchanged, so this fits element content, not attribute
// values.
void appendEscaped(std::string& out, std::string_view text) {
  for (std::size_t special; (special = text.find_first_of("&<>")) != std::string_view::npos;) {
    out.append(text.substr(0, special));
    out += text[special] == '&' ? "&amp;" : text[special] == '<' ? "&lt;" : "&gt;";
    text.remove_prefix(special + 1);
  }
  out.append(text);
}

XmlWriter::XmlWriter() : out_(R"(<?xml version="1.0" encoding="utf-16"?>)") {}

// Indents by the depth at the time of the call, so start() calls it before pushing its name and
// end() after popping; both tags of an element then line up.
void XmlWriter::beginLine() {
  out_ += '\n';
  out_.append(2 * open_.size(), ' ');
}

void XmlWriter::writeStartTag(std::string_view name, std::string_view attributes) {
  out_ += '<';
  out_ += name;
  // The first tag written is the root, whether it comes from start() or value().
  if (!rootWritten_) {
    out_ += " xmlns:xsi=\"";
    out_ += kXsiNamespace;
    out_ += "\" xmlns:xsd=\"";
    out_ += kXsdNamespace;
    out_ += '"';
    rootWritten_ = true;
  }
  if (!attributes.empty()) {
    out_ += ' ';
    out_ += attributes;
  }
}

// A start tag stays without its '>' until a child arrives, which lets end() still turn it into "
// />".
void XmlWriter::flushPendingStart() {
  if (!pendingStart_) return;
  out_ += '>';
  pendingStart_ = false;
}

void XmlWriter::start(std::string_view name, std::string_view attributes) {
  flushPendingStart();
  beginLine();
  writeStartTag(name, attributes);
  open_.emplace_back(name);
  pendingStart_ = true;
}

void XmlWriter::end() {
  assert(!open_.empty());
  // Moved out first, because pop_back() destroys the stored string.
  const std::string name = std::move(open_.back());
  open_.pop_back();
  if (pendingStart_) {
    out_ += " />";
    pendingStart_ = false;
    return;
  }
  beginLine();
  out_ += "</";
  out_ += name;
  out_ += '>';
}

void XmlWriter::value(std::string_view name, std::string_view text, std::string_view attributes) {
  // The parent's '>' must come before this element's line break.
  flushPendingStart();
  beginLine();
  writeStartTag(name, attributes);
  if (text.empty()) {
    out_ += " />";
    return;
  }
  out_ += '>';
  appendEscaped(out_, text);
  out_ += "</";
  out_ += name;
  out_ += '>';
}

std::string XmlWriter::take() {
  assert(open_.empty());
  return std::move(out_);
}

}  // namespace quilmera
