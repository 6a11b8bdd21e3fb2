// A small writer that gives the exact bytes of a stored document: the
// declaration, the two namespace declarations on the root only, one element
// per line indented by two spaces, line feeds, and the empty-element form
// with a blank before the slash ("<Elementos />") for an element that ends
// up with no content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quilmera {

inline constexpr std::string_view kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

class XmlWriter {
 public:
  XmlWriter();

  // Opens an element that will hold child elements. `attributes` is written
  // as it is (e.g. `xsi:type="ObjetoDragableLetra"`).
  void start(std::string_view name, std::string_view attributes = {});
  // Closes the innermost open element; it becomes "<name />" when it got no
  // children.
  void end();
  // A whole element holding a text value (escaped); "<name />" when empty.
  void value(std::string_view name, std::string_view text, std::string_view attributes = {});

  // The finished document. All elements must be closed.
  std::string take();

 private:
  void beginLine();
  void writeStartTag(std::string_view name, std::string_view attributes);
  void flushPendingStart();

  std::string out_;
  std::vector<std::string> open_;
  bool pendingStart_ = false;  // the innermost start tag is not written yet
  bool rootWritten_ = false;
};

// The text with "&", "<" and ">" written as entity references.
void appendEscaped(std::string& out, std::string_view text);

}  // namespace quilmera
