// ClickBinding: a click handler given as data — target object, behaviour
// class, method and argument — resolved when the click happens.
#pragma once

#include <string>

#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/value.h"

namespace quilmera::platform {

class BehaviourRegistry;

struct ClickBinding {
  ObjectHandle target;
  std::string className;
  std::string method;
  Value argument;
  // Runs the method on the target's behaviour of that class; logs and returns
  // false when the target, the behaviour or the method is missing.
  bool call(const BehaviourRegistry& registry) const;
};

}  // namespace quilmera::platform
