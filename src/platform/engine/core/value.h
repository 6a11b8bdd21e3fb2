// Value: the argument of a bound method or the value of a behaviour field as
// scene data gives it: nothing, text, integer, float, truth value or object.
#pragma once

#include <string>
#include <variant>

#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

using Value = std::variant<std::monostate, std::string, int, float, bool, ObjectHandle>;

// Short type name for messages: "none", "string", "int", "float", "bool", "object".
const char* valueTypeName(const Value& v);

}  // namespace quilmera::platform
