// BehaviourRegistry: behaviour classes by name, with their bindable methods
// (no argument, or one string/int/float/bool/scene-object argument) and their
// scene-settable fields. Each module registers its classes with an explicit
// call, e.g. registry.add<ControlJuego>("ControlJuego").method("cambioMenu",
// &ControlJuego::cambioMenu).field("velocidad", &ControlJuego::velocidad).
//
// A class may be registered from several modules: a second add of the same
// class under the same name extends it with further methods and fields (one
// factory). Registering another type under a taken name, or a method or field
// name twice, is a programmer error (std::logic_error).
// A method may also live on a part that the behaviour carries:
// .method("CrearDragables", &ControlJuego::part<Props>, &Props::CrearDragables)
// calls the method on the part that the first member function returns, and
// .whenCreated(fn) runs fn on every behaviour of the class that the registry
// makes (a module that must be there from the start makes its part there).
// .wiresButtons(list) declares the buttons whose handlers the class's code
// sets at run time, which scene files therefore leave without a binding (a
// check of the scene files tells them from dead buttons).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/value.h"

namespace quilmera::platform {

class BehaviourRegistry {
 public:
  using Invoker = std::function<void(Behaviour&, const Value&)>;
  using FieldSetter = std::function<void(Behaviour&, const Value&)>;
  using FieldGetter = std::function<Value(const Behaviour&)>;

  struct Method {
    Invoker invoke;
    const char* argumentType;  // valueTypeName of the expected argument ("none" for none)
  };
  struct Field {
    FieldSetter set;
    FieldGetter getValue;
    const char* type;
  };
  // A button that code gives its handlers: the object that a field of the
  // class points at, or its descendant of that name.
  struct CodeWiredButton {
    const char* field;
    const char* descendant;  // empty: the field's object itself
  };
  struct ClassInfo {
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Behaviour>()> make;
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, Field, std::less<>> fields;
    std::vector<std::function<void(Behaviour&)>> whenCreated;
    std::vector<CodeWiredButton> codeWiredButtons;
  };

  template <class T>
  class ClassBuilder {
   public:
    ClassBuilder(std::string className, ClassInfo& info) : className_(std::move(className)), info_(info) {}
    // A bindable method with no argument or one argument (return ignored).
    template <class R>
    ClassBuilder& method(const std::string& name, R (T::*fn)());
    template <class R>
    ClassBuilder& method(const std::string& name, R (T::*fn)() const);
    template <class R, class A>
    ClassBuilder& method(const std::string& name, R (T::*fn)(A));
    // A bindable method of the part P that `reach` returns for the behaviour.
    template <class P, class R>
    ClassBuilder& method(const std::string& name, P& (T::*reach)(), R (P::*fn)());
    template <class P, class R, class A>
    ClassBuilder& method(const std::string& name, P& (T::*reach)(), R (P::*fn)(A));
    // A field scene data may set (string, int, float, bool or ObjectHandle).
    template <class F>
    ClassBuilder& field(const std::string& name, F T::*member);
    // A field for each scene reference of the list, under its name.
    ClassBuilder& references(std::span<const SceneReference<T>> list) {
      for (const SceneReference<T>& r : list) field(r.name, r.member);
      return *this;
    }
    // Runs on each behaviour of the class that the registry makes, after its constructor.
    ClassBuilder& whenCreated(std::function<void(T&)> fn) {
      info_.whenCreated.push_back([fn = std::move(fn)](Behaviour& b) { fn(static_cast<T&>(b)); });
      return *this;
    }

    // Buttons this class's code wires at run time (see CodeWiredButton).
    ClassBuilder& wiresButtons(std::span<const CodeWiredButton> buttons) {
      info_.codeWiredButtons.insert(info_.codeWiredButtons.end(), buttons.begin(), buttons.end());
      return *this;
    }

   private:
    void addMethod(const std::string& name, Method m);
    std::string className_;
    ClassInfo& info_;
  };

  // Registers a class under its name, or extends the class already there.
  template <class T>
  ClassBuilder<T> add(const std::string& className);

  bool has(std::string_view className) const;
  const ClassInfo* find(std::string_view className) const;
  // A fresh behaviour of that class, or null for an unknown class.
  std::unique_ptr<Behaviour> create(std::string_view className) const;
  // Creates and attaches a behaviour; null for an unknown class.
  Behaviour* attach(SceneObject& object, std::string_view className) const;

  // Empty when className.method can be bound with that argument, else why not
  // (e.g. "unknown class Foo", "unknown method Foo.bar", "Foo.bar takes int").
  std::string checkBinding(std::string_view className, std::string_view method, const Value& arg) const;
  // Calls method on behaviour; false (and a log line) when it cannot.
  bool invoke(Behaviour& behaviour, std::string_view method, const Value& arg) const;
  // Sets a registered field from scene data; the error text, or empty on success.
  std::string setField(Behaviour& behaviour, std::string_view field, const Value& value) const;
  std::optional<Value> getField(const Behaviour& behaviour, std::string_view field) const;
  // Points ObjectHandle fields that referred into a template at the copy's objects.
  void remapFields(Behaviour& behaviour, const HandleRemap& remap) const;

 private:
  std::map<std::string, ClassInfo, std::less<>> classes_;
};

namespace registry_detail {
template <class A>
using Plain = std::remove_cvref_t<A>;
// Converts a Value to the argument type, allowing int → float.
template <class A>
std::optional<Plain<A>> convert(const Value& v);
template <class A>
const char* typeName();
}  // namespace registry_detail

// ---- templates

template <class T>
BehaviourRegistry::ClassBuilder<T> BehaviourRegistry::add(const std::string& className) {
  static_assert(std::is_base_of_v<Behaviour, T>);
  auto [it, fresh] = classes_.try_emplace(className);
  ClassInfo& info = it->second;
  if (fresh) {
    info.type = typeid(T);
    info.make = [className] {
      auto b = std::make_unique<T>();
      static_cast<Behaviour&>(*b).className_ = className;
      return std::unique_ptr<Behaviour>(std::move(b));
    };
  } else if (info.type != std::type_index(typeid(T))) {
    throw std::logic_error("behaviour class " + className + " is already registered as another type");
  }
  return ClassBuilder<T>(className, info);
}

template <class T>
void BehaviourRegistry::ClassBuilder<T>::addMethod(const std::string& name, Method m) {
  if (!info_.methods.emplace(name, std::move(m)).second)
    throw std::logic_error("method " + className_ + "." + name + " is registered twice");
}

template <class T>
template <class R>
BehaviourRegistry::ClassBuilder<T>& BehaviourRegistry::ClassBuilder<T>::method(const std::string& name, R (T::*fn)()) {
  addMethod(name, Method{[fn](Behaviour& b, const Value&) { (static_cast<T&>(b).*fn)(); }, "none"});
  return *this;
}

template <class T>
template <class R>
BehaviourRegistry::ClassBuilder<T>& BehaviourRegistry::ClassBuilder<T>::method(const std::string& name,
                                                                               R (T::*fn)() const) {
  addMethod(name, Method{[fn](Behaviour& b, const Value&) { (static_cast<const T&>(b).*fn)(); }, "none"});
  return *this;
}

template <class T>
template <class R, class A>
BehaviourRegistry::ClassBuilder<T>& BehaviourRegistry::ClassBuilder<T>::method(const std::string& name, R (T::*fn)(A)) {
  addMethod(name, Method{[fn](Behaviour& b, const Value& v) {
                           auto arg = registry_detail::convert<A>(v);
                           if (arg) (static_cast<T&>(b).*fn)(*arg);
                         },
                         registry_detail::typeName<A>()});
  return *this;
}

template <class T>
template <class P, class R>
BehaviourRegistry::ClassBuilder<T>& BehaviourRegistry::ClassBuilder<T>::method(const std::string& name,
                                                                               P& (T::*reach)(), R (P::*fn)()) {
  addMethod(name, Method{[reach, fn](Behaviour& b, const Value&) { ((static_cast<T&>(b).*reach)().*fn)(); }, "none"});
  return *this;
}

template <class T>
template <class P, class R, class A>
BehaviourRegistry::ClassBuilder<T>& BehaviourRegistry::ClassBuilder<T>::method(const std::string& name,
                                                                               P& (T::*reach)(), R (P::*fn)(A)) {
  addMethod(name, Method{[reach, fn](Behaviour& b, const Value& v) {
                           auto arg = registry_detail::convert<A>(v);
                           if (arg) ((static_cast<T&>(b).*reach)().*fn)(*arg);
                         },
                         registry_detail::typeName<A>()});
  return *this;
}

template <class T>
template <class F>
BehaviourRegistry::ClassBuilder<T>& BehaviourRegistry::ClassBuilder<T>::field(const std::string& name, F T::*member) {
  const bool added =
      info_.fields
          .emplace(name, Field{[member](Behaviour& b, const Value& v) {
                                 if (auto x = registry_detail::convert<F>(v)) static_cast<T&>(b).*member = *x;
                               },
                               [member](const Behaviour& b) { return Value(static_cast<const T&>(b).*member); },
                               registry_detail::typeName<F>()})
          .second;
  if (!added) throw std::logic_error("field " + className_ + "." + name + " is registered twice");
  return *this;
}

namespace registry_detail {
template <class A>
std::optional<Plain<A>> convert(const Value& v) {
  using P = Plain<A>;
  if constexpr (std::is_same_v<P, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
  } else if constexpr (std::is_same_v<P, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
  } else if constexpr (std::is_same_v<P, int>) {
    if (auto* i = std::get_if<int>(&v)) return *i;
  } else if constexpr (std::is_same_v<P, float>) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  } else if constexpr (std::is_same_v<P, ObjectHandle>) {
    if (auto* h = std::get_if<ObjectHandle>(&v)) return *h;
  } else if constexpr (std::is_same_v<P, SceneObject*>) {
    if (auto* h = std::get_if<ObjectHandle>(&v)) return h->get();
  } else {
    static_assert(sizeof(P) == 0, "bindable types: string, int, float, bool, ObjectHandle, SceneObject*");
  }
  return std::nullopt;
}
template <class A>
const char* typeName() {
  using P = Plain<A>;
  if constexpr (std::is_same_v<P, std::string>) return "string";
  else if constexpr (std::is_same_v<P, bool>) return "bool";
  else if constexpr (std::is_same_v<P, int>) return "int";
  else if constexpr (std::is_same_v<P, float>) return "float";
  else return "object";
}
}  // namespace registry_detail

}  // namespace quilmera::platform
