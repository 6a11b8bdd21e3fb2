// Component: the base of everything attached to a scene object (images,
// labels, buttons, behaviours...). The object owns its components.
#pragma once

#include <memory>

namespace quilmera::platform {

class SceneObject;
class Engine;
class HandleRemap;

class Component {
 public:
  virtual ~Component() = default;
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
};

// Implements clone() through the copy constructor of Derived.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace quilmera::platform
