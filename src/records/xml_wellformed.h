// The well-formedness rules of XML that the DOM parser lets through: it
// would keep a bare "&" or an unknown entity as text, accept "<" inside an
// attribute value and repeated attributes, drop text after the root, and
// take any bytes as text. A stored value read that leniently would be
// rewritten "repaired" by the next save; read strictly, it fails instead and
// stays as it was.
#pragma once

#include <string_view>

#include "platform/system/result.h"

namespace quilmera {

// Fails, saying where and why, when `text` breaks one of these rules:
// well-formed UTF-8; references only to the five predefined entities or to
// characters XML allows; no "<" in attribute values; no attribute twice in a
// tag; nothing but white space, comments and processing instructions
// outside the root element; no document type declaration (its entities
// would not be read). The element structure itself is the parser's to check.
Status checkWellFormed(std::string_view text);

}  // namespace quilmera
