// ObjectHandle: a weak reference to a scene object that knows when the object
// is gone. App code keeps these instead of raw pointers it does not own.
#pragma once

#include <memory>

namespace quilmera::platform {

class SceneObject;

// Shared between an object and its handles; the object clears it when it dies.
struct ObjectLife {
  SceneObject* object = nullptr;
};

class ObjectHandle {
 public:
  ObjectHandle() = default;
  ObjectHandle(SceneObject* object);  // NOLINT: handles convert from objects
  // The object, or null once it has been destroyed (or for an empty handle).
  SceneObject* get() const { return life_ ? life_->object : nullptr; }
  SceneObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // True while the object exists (a pending destroy still counts as existing).
  bool alive() const { return get() != nullptr; }
  void reset() { life_.reset(); }
  friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) { return a.get() == b.get(); }

 private:
  std::shared_ptr<ObjectLife> life_;
};

// A handle to the first component of type T on an object; null when either is gone.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(SceneObject* object) : object_(object) {}  // NOLINT
  T* get() const;
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const ObjectHandle& object() const { return object_; }

 private:
  ObjectHandle object_;
};

}  // namespace quilmera::platform
