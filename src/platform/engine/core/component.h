// Component: the base of everything attached to a scene object (images,
// labels, buttons, behaviours...). The object owns its components.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace quilmera::platform {

class SceneObject;
class Engine;
class HandleRemap;

// A small number for each component type looked for by type (get<T>,
// getAll<T>): the frame walk asks every object for a few types each frame,
// and a bit per type answers that without a dynamic_cast after the first ask.
inline constexpr unsigned kComponentKinds = 64;
unsigned nextComponentKind();
template <class T>
unsigned componentKind() {
  static const unsigned kind = nextComponentKind();
  return kind;
}

class Component {
 public:
  virtual ~Component() = default;
  // Whether this component is a T (or derived from one).
  template <class T>
  bool is() const;
  SceneObject& object() const { return *object_; }
  // The engine of the scene the object is in, or null outside any scene.
  Engine* engine() const;
  // A copy for a template copy: same settings, no state shared with this one.
  virtual std::unique_ptr<Component> clone() const = 0;
  // After a template copy: point handles that referred into the template at
  // the matching objects of the copy.
  virtual void remapHandles(const HandleRemap&) {}

 protected:
  // A setting that changes what is drawn: the engine recomposes the frame.
  void touchVisuals() const;
  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;

 private:
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  mutable std::uint64_t kindsAsked_ = 0;  // bits of componentKind<T>() looked up so far
  mutable std::uint64_t kindsHeld_ = 0;   // of those, the types this component is
};

template <class T>
bool Component::is() const {
  const unsigned kind = componentKind<T>();
  if (kind >= kComponentKinds) return dynamic_cast<const T*>(this) != nullptr;
  const std::uint64_t bit = std::uint64_t{1} << kind;
  if (!(kindsAsked_ & bit)) {
    if (dynamic_cast<const T*>(this) != nullptr) kindsHeld_ |= bit;
    kindsAsked_ |= bit;
  }
  return (kindsHeld_ & bit) != 0;
}

// The component as a T, once is<T>() said it is one.
template <class T>
T* componentAs(Component* c) {
  if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
  else return dynamic_cast<T*>(c);
}

// Implements clone() through the copy constructor of Derived.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace quilmera::platform
