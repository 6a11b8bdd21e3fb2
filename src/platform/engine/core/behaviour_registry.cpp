// Behaviour classes by name: creation, bound-method calls and field setting.
#include "platform/engine/core/behaviour_registry.h"

#include "platform/engine/core/click_binding.h"
#include "platform/system/log.h"

namespace quilmera::platform {

// The names are indexed by the variant's active alternative, so their order must match the order
// of the types in Value.
const char* valueTypeName(const Value& v) {
  static const char* const names[] = {"none", "string", "int", "float", "bool", "object"};
  return names[v.index()];
}

namespace {
// Whether a value fits an argument of that type name (int widens to float).
bool fits(const char* expected, const Value& v) {
  // Made into strings so that == compares the text and not the addresses. Widening goes one way:
  // an int fits a float, but a float does not fit an int.
  const std::string e = expected, got = valueTypeName(v);
  if (e == "none") return true;  // a no-argument method ignores what it is given
  return e == got || (e == "float" && got == "int");
}
}  // namespace

bool BehaviourRegistry::has(std::string_view className) const { return classes_.find(className) != classes_.end(); }

// Points at the registry's own entry, not a copy; null for an unknown class.
const BehaviourRegistry::ClassInfo* BehaviourRegistry::find(std::string_view className) const {
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : &it->second;
}

std::unique_ptr<Behaviour> BehaviourRegistry::create(std::string_view className) const {
  const ClassInfo* info = find(className);
  if (!info) return nullptr;
  std::unique_ptr<Behaviour> made = info->make();
  // The hooks run before the caller receives the behaviour, so what they hand over is in place
  // before attach() adds it to an object or setField() touches it.
  for (const auto& fn : info->whenCreated) fn(*made);
  return made;
}

// An unknown class leaves the object untouched and gives null. Otherwise the component is moved
// into the object, and the returned pointer does not own it.
Behaviour* BehaviourRegistry::attach(SceneObject& object, std::string_view className) const {
  auto b = create(className);
  if (!b) return nullptr;
  return static_cast<Behaviour*>(&object.addComponent(std::move(b)));
}

// Returns an empty string when the call would fit, else the reason. It needs no instance, only the
// class name, so a binding can be checked before its target exists.
std::string BehaviourRegistry::checkBinding(std::string_view className, std::string_view method,
                                            const Value& arg) const {
  const ClassInfo* info = find(className);
  if (!info) return "unknown class " + std::string(className);
  auto it = info->methods.find(method);
  if (it == info->methods.end()) return "unknown method " + std::string(className) + "." + std::string(method);
  if (!fits(it->second.argumentType, arg))
    return std::string(className) + "." + std::string(method) + " takes " + it->second.argumentType + ", not " +
           valueTypeName(arg);
  return {};
}

bool BehaviourRegistry::invoke(Behaviour& behaviour, std::string_view method, const Value& arg) const {
  const std::string why = checkBinding(behaviour.className(), method, arg);
  if (!why.empty()) {
    log("Cannot call " + std::string(method) + ": " + why);
    return false;
  }
  // Neither lookup is tested here because checkBinding has just found both the class and the
  // method; keep that check ahead of this line.
  find(behaviour.className())->methods.find(method)->second.invoke(behaviour, arg);
  return true;
}

// Follows checkBinding's convention: empty means the field was set, other text says why it was
// left unchanged.
std::string BehaviourRegistry::setField(Behaviour& behaviour, std::string_view field, const Value& value) const {
  const ClassInfo* info = find(behaviour.className());
  if (!info) return "unknown class " + behaviour.className();
  auto it = info->fields.find(field);
  if (it == info->fields.end()) return "unknown field " + behaviour.className() + "." + std::string(field);
  // fits() accepts anything for "none", which suits a method without an argument but not a field,
  // so that type is refused separately.
  if (!fits(it->second.type, value) || std::string(it->second.type) == "none")
    return behaviour.className() + "." + std::string(field) + " is " + it->second.type + ", not " +
           valueTypeName(value);
  it->second.set(behaviour, value);
  return {};
}

// Empty for an unknown class or field, which keeps that case apart from a field that holds a
// "none" value.
std::optional<Value> BehaviourRegistry::getField(const Behaviour& behaviour, std::string_view field) const {
  const ClassInfo* info = find(behaviour.className());
  if (!info) return std::nullopt;
  auto it = info->fields.find(field);
  if (it == info->fields.end()) return std::nullopt;
  return it->second.getValue(behaviour);
}

// Passes each object field's handle through the remap and writes the result back; fields of other
// types keep their values.
void BehaviourRegistry::remapFields(Behaviour& behaviour, const HandleRemap& remap) const {
  const ClassInfo* info = find(behaviour.className());
  if (!info) return;
  for (const auto& [name, f] : info->fields) {
    if (std::string(f.type) != "object") continue;
    const Value v = f.getValue(behaviour);
    // h points into the local v, so setting the field does not disturb the handle being mapped.
    if (auto* h = std::get_if<ObjectHandle>(&v)) f.set(behaviour, Value(remap.map(*h)));
  }
}

// The behaviour is looked up by class name on each call, so the binding holds no pointer to it
// that could go stale. False means nothing was invoked.
bool ClickBinding::call(const BehaviourRegistry& registry) const {
  SceneObject* t = target.get();
  if (!t) {
    log("Click handler " + className + "." + method + ": its target object is gone");
    return false;
  }
  Behaviour* b = t->behaviourByClass(className);
  if (!b) {
    log("Click handler " + className + "." + method + ": no " + className + " on " + t->name());
    return false;
  }
  // No log line is needed here, since invoke() logs its own refusals.
  return registry.invoke(*b, method, argument);
}

}  // namespace quilmera::platform
