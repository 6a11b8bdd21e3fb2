// Behaviours of scene files (by registered class name, with field values)
// and the click bindings of buttons (target + Class.method + argument).
#include "platform/scenes/scene_behaviours.h"
#include "platform/engine/core/click_binding.h"
#include "platform/engine/ui/button.h"
#include "platform/scenes/scene_values.h"

namespace quilmera::platform::scene_build {
namespace {

// Reads a non-object value of a registered type ("string", "int", ...).
Value plainValue(std::string_view type, std::string_view text) {
  // Types other than these four, "object" among them, throw std::invalid_argument. Callers
  // therefore run this inside Context::read, which adds the file and line.
  const std::string t(type);
  if (t == "string") return std::string(text);
  if (t == "int") return scene_values::integer(text);
  if (t == "float") return scene_values::number(text);
  if (t == "bool") return scene_values::truth(text);
  throw std::invalid_argument("values of type " + t + " cannot be given in a scene file");
}

// Plain values are set at once. An object field is only recorded here and set when the references
// resolve, so it is still unset while the rest of the scene is being read.
void readField(Context& context, const SceneNode& node, const std::string& className, Behaviour& behaviour) {
  Attributes a(context, node);
  const std::string name = a.required("name");
  const std::string text = a.required("value");
  a.finish();
  // No null test here: readBehaviour comes this far only after the registry has created this
  // class.
  const auto* info = context.registry.find(className);
  auto field = info->fields.find(name);
  if (field == info->fields.end()) context.fail(node, "unknown field " + className + "." + name);
  const std::string type = field->second.type;
  if (type == "object") {
    // Runs at the end of the build, so the context, the document's node and the behaviour must all
    // live until then. The name is copied because it is local to this call.
    context.reference(node, text, [&context, &node, &behaviour, name](SceneObject& target) {
      const std::string error = context.registry.setField(behaviour, name, Value(ObjectHandle(&target)));
      if (!error.empty()) context.fail(node, error);
    });
    return;
  }
  const Value value = context.read(node, [&] { return plainValue(type, text); });
  const std::string error = context.registry.setField(behaviour, name, value);
  if (!error.empty()) context.fail(node, error);
}

}  // namespace

void readBehaviour(Context& context, const SceneNode& node, SceneObject& object) {
  Attributes a(context, node);
  const std::string className = a.required("class");
  const bool enabled = a.get("enabled", scene_values::truth).value_or(true);
  // Checked before anything is created, so a misspelt attribute fails without leaving a component
  // on the object.
  a.finish();
  std::unique_ptr<Behaviour> made = context.registry.create(className);
  if (!made) context.fail(node, "unknown behaviour class \"" + className + "\"");
  // The object now owns the behaviour; this reference serves the field readers and their delayed
  // object references.
  auto& behaviour = static_cast<Behaviour&>(object.addComponent(std::move(made)));
  // Only once it is on its object: enabling reaches the object's life cycle.
  behaviour.setEnabled(enabled);
  for (const SceneNode& child : node.children) {
    if (child.element != "field")
      context.fail(child, "<behaviour> holds <field> elements, not <" + child.element + ">");
    readField(context, child, className, behaviour);
  }
}

// Checks all that the registry can tell (class, method, argument type) right away and leaves what
// needs other objects to a reference, as the target may come later in the file.
void readClick(Context& context, const SceneNode& node, Button& button) {
  Attributes a(context, node);
  const std::string target = a.required("target");
  const std::string method = a.required("method");
  const auto argument = a.take("argument");
  a.finish();
  // The last dot splits the name, so "Menu.Main.open" means method "open" of class "Menu.Main".
  const auto dot = method.rfind('.');
  // Besides a missing dot this refuses ".open" and "Menu.", which would leave the class or the
  // method empty.
  if (dot == std::string::npos || dot == 0 || dot + 1 == method.size()) {
    context.fail(node, "method \"" + method + "\" is not Class.method");
  }
  ClickBinding binding;
  binding.className = method.substr(0, dot);
  binding.method = method.substr(dot + 1);
  const auto* info = context.registry.find(binding.className);
  if (info == nullptr) context.fail(node, "unknown behaviour class \"" + binding.className + "\" in a binding");
  auto found = info->methods.find(binding.method);
  if (found == info->methods.end()) context.fail(node, "unknown method " + method);
  const std::string type = found->second.argumentType;
  std::optional<std::string> argumentPath;
  // The argument must be present exactly when the method takes one; both a surplus and a missing
  // argument fail the build.
  if (type == "none") {
    if (argument) context.fail(node, method + " takes no argument");
  } else if (!argument) {
    context.fail(node, method + " takes an argument of type " + type);
  } else if (type == "object") {
    // Only the path is kept for now, since the argument object may not exist yet.
    argumentPath = std::string(*argument);
  } else {
    binding.argument = context.read(node, [&] { return plainValue(type, *argument); });
  }
  // Bound once every object exists; references resolve in document order.
  auto bind = [&context, &node, &button, binding, argumentPath](SceneObject& targetObject) mutable {
    // Whether the target carries the class can be told only now, with all components read.
    if (targetObject.behaviourByClass(binding.className) == nullptr) {
      context.fail(node, "the target \"" + targetObject.path() + "\" has no " + binding.className + " behaviour");
    }
    binding.target = ObjectHandle(&targetObject);
    // This second lookup works only inside the reference's apply, because resolve needs the
    // finished roots.
    if (argumentPath) binding.argument = ObjectHandle(&context.resolve(node, *argumentPath));
    button.addBinding(binding);
  };
  context.reference(node, target, std::move(bind));
}

}  // namespace quilmera::platform::scene_build
