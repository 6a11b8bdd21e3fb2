// One pass over the document text, aware of comments, CDATA sections,
// processing instructions and quoted attribute values.
#include "records/xml_wellformed.h"

#include <string>
#include <vector>

#include "platform/system/text_excerpt.h"
#include "platform/system/utf8.h"

namespace quilmera {
namespace {

// Walks the text with one cursor and stops at the first problem, returned as an error with its
// byte offset. The run loop alternates between characterData, which reads up to the next "<", and
// markup, which reads one construct starting there; both leave pos_ just past what they accepted.
// depth_ and rootSeen_ decide what may stand outside the root. End tags are only counted here:
// matching their names is left to the pugixml parse that StoredDocument runs next.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Leaves out most control characters, the surrogates D800 to DFFF, and FFFE and FFFF, so &#0; and
// &#xD800; are refused.
bool allowedCharacter(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Good for one run, since the state is not reset; it keeps views into the text, which must outlive
// it.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  Status run() {
    // Checked first so the rest can step byte by byte: in valid UTF-8 no byte of a multi-byte
    // character equals an ASCII delimiter such as "<".
    if (const std::size_t bad = firstInvalidUtf8(text_); bad != std::string_view::npos) {
      return failure(bad, "bytes that are not UTF-8");
    }
    while (pos_ < text_.size()) {
      Status step = text_[pos_] == '<' ? markup() : characterData();
      if (!step) return step;
    }
    return {};
  }

 private:
  Error failure(std::size_t at, const std::string& why) const {
    return fail("not well-formed XML at offset " + std::to_string(at) + ": " + why);
  }

  bool startsWith(std::string_view s) const { return text_.substr(pos_).starts_with(s); }

  // Moves past `end`; false when the text ends first.
  bool skipPast(std::string_view end) {
    const std::size_t found = text_.find(end, pos_);
    if (found == std::string_view::npos) return false;
    pos_ = found + end.size();
    return true;
  }

  // Text between tags: references checked; outside the root only blanks.
  Status characterData() {
    while (pos_ < text_.size() && text_[pos_] != '<') {
      if (text_[pos_] == '&') {
        if (Status ok = reference(); !ok) return ok;
        // reference() has already moved pos_ past the ";", so another step would skip a character,
        // such as the "<" in "&amp;<b>".
        continue;
      }
      if (depth_ == 0 && !isSpace(text_[pos_])) {
        return failure(pos_, std::string("text ") + (rootSeen_ ? "after" : "before") +
                                 " the root element: " + quotedExcerpt(text_.substr(pos_), 20));
      }
      ++pos_;
    }
    return {};
  }

  // "&name;" or "&#N;" / "&#xH;" at pos_; moves past it.
  Status reference() {
    const std::size_t start = pos_;
    // The search may find a ";" far away that has nothing to do with this "&", hence the distance
    // limit. In "&#x10FFFF;" the ";" is at distance 9, so up to three leading zeros still fit.
    const std::size_t end = text_.find(';', pos_);
    // The longest reference a document may hold here is "&#x10FFFF;".
    if (end == std::string_view::npos || end - start > 12) {
      return failure(start, "a bare \"&\" (write it as &amp;): " + quotedExcerpt(text_.substr(start), 20));
    }
    const std::string_view name = text_.substr(start + 1, end - start - 1);
    pos_ = end + 1;
    if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") return {};
    if (name.starts_with('#')) {
      const bool hex = name.size() > 1 && name[1] == 'x';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      unsigned long value = 0;
      bool valid = !digits.empty();
      for (const char c : digits) {
        const int d = c >= '0' && c <= '9'          ? c - '0'
                      : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                    : -1;
        if (d < 0) valid = false;
        // For "&#x41;" the value goes 4, then 4 * 16 + 1 = 65. A bad digit counts as 0 and has
        // already cleared valid.
        value = value * (hex ? 16 : 10) + static_cast<unsigned long>(d < 0 ? 0 : d);
      }
      if (valid && allowedCharacter(value)) return {};
      return failure(start, "a reference to a character XML does not allow: " + quotedExcerpt(name, 12));
    }
    // Only picks the message: "&nbsp;" is reported as an undefined entity, "& b;" as a bare "&"
    // because of the space.
    bool plainName = !name.empty();
    for (const char c : name) plainName = plainName && !isSpace(c) && c != '&' && c != '<';
    if (!plainName)
      return failure(start, "a bare \"&\" (write it as &amp;): " + quotedExcerpt(text_.substr(start), 20));
    return failure(start, "an undefined entity " + quotedExcerpt(std::string("&") + std::string(name) + ";", 16));
  }

  Status markup() {
    const std::size_t start = pos_;
    // Comments and CDATA sections are tested before the plain "<!", which would match them too.
    if (startsWith("<!--")) {
      if (!skipPast("-->")) return failure(start, "a comment that does not end");
      return {};
    }
    if (startsWith("<![CDATA[")) {
      if (depth_ == 0) return failure(start, "a CDATA section outside the root element");
      if (!skipPast("]]>")) return failure(start, "a CDATA section that does not end");
      return {};
    }
    if (startsWith("<?")) {
      if (!skipPast("?>")) return failure(start, "a processing instruction that does not end");
      return {};
    }
    if (startsWith("<!")) return failure(start, "a document type declaration, which stored values never hold");
    if (startsWith("</")) {
      if (!skipPast(">")) return failure(start, "an end tag that does not end");
      // depth_ is unsigned: going below 0 would wrap to a huge value and switch off the checks for
      // content outside the root.
      if (depth_ > 0) --depth_;
      return {};
    }
    return startTag();
  }

  Status startTag() {
    const std::size_t start = pos_;
    if (depth_ == 0 && rootSeen_) return failure(start, "a second root element");
    ++pos_;
    while (pos_ < text_.size() && !isSpace(text_[pos_]) && text_[pos_] != '/' && text_[pos_] != '>') ++pos_;
    names_.clear();
    while (true) {
      while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
      if (pos_ >= text_.size()) return failure(start, "a tag that does not end");
      if (text_[pos_] == '>') {
        ++pos_;
        // Only ">" opens a level. A root written "<a/>" leaves depth_ at 0 but still sets
        // rootSeen_, so a following tag is a second root.
        ++depth_;
        break;
      }
      if (startsWith("/>")) {
        pos_ += 2;
        break;
      }
      Status attributeRead = attribute();
      if (!attributeRead) return attributeRead;
    }
    rootSeen_ = true;
    return {};
  }

  Status attribute() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isSpace(text_[pos_]) && text_[pos_] != '=' && text_[pos_] != '>' &&
           text_[pos_] != '/') {
      ++pos_;
    }
    const std::string_view name = text_.substr(start, pos_ - start);
    // Also catches a "/" or "=" where a name should start, as in "<a /b>"; accepting an empty name
    // there could leave pos_ stuck.
    if (name.empty()) return failure(start, "a malformed attribute");
    for (const std::string_view seen : names_) {
      if (seen == name) return failure(start, "the attribute " + quotedExcerpt(name, 30) + " twice in one tag");
    }
    names_.push_back(name);
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    if (pos_ >= text_.size() || text_[pos_] != '=') return failure(start, "an attribute without a value");
    ++pos_;
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) {
      return failure(start, "an attribute value without quotes");
    }
    // The opening quote decides the closing one, so the other kind may stand inside, and so may a
    // ">".
    const char quote = text_[pos_++];
    while (pos_ < text_.size() && text_[pos_] != quote) {
      if (text_[pos_] == '<') return failure(pos_, "a \"<\" inside the value of " + quotedExcerpt(name, 30));
      if (text_[pos_] == '&') {
        if (Status ok = reference(); !ok) return ok;
        continue;
      }
      ++pos_;
    }
    if (pos_ >= text_.size()) return failure(start, "an attribute value that does not end");
    ++pos_;
    return {};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t depth_ = 0;
  bool rootSeen_ = false;
  std::vector<std::string_view> names_;  // the attributes of the tag being read
};

}  // namespace

Status checkWellFormed(std::string_view text) { return Scanner(text).run(); }

}  // namespace quilmera
