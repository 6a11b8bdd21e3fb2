// Behaviour: app logic attached to a scene object, driven by the frame loop.
// awake runs once when the object is first shown in the scene, onEnable each
// time it becomes shown, start just before its first update, then update every
// frame and lateUpdate in the interface pass after all updates; onDisable when
// hidden, onDestroy when destroyed (only if it was awoken).
#pragma once

#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

class SceneObject;

class Behaviour : public Component {
 public:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  // The interface pass: runs after every behaviour's update of the frame.
  virtual void lateUpdate() {}
  virtual void onDestroy() {}
  // A physics contact began between this object's body and other's.
  virtual void onContactBegin(SceneObject& /*other*/) {}

  // Disabled behaviours get no updates; toggling calls onEnable/onDisable when shown.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // True when enabled and its object is shown in the scene.
  bool activeAndEnabled() const;
  // The registered class name ("" when made outside the registry).
  const std::string& className() const { return className_; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_), className_(o.className_) {}

 private:
  friend class SceneObject;
  friend class LifeCycle;
  friend class BehaviourRegistry;
  friend class Engine;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not since
  bool started_ = false;
  std::string className_;
};

// Implements clone() for a behaviour through its copy constructor: a copy
// carries the serialisable state (fields), life-cycle flags start fresh.
template <class Derived>
class BehaviourOf : public ComponentOf<Derived, Behaviour> {};

// A scene reference that scene files set, by its name there. A behaviour that
// keeps its references private lists them from a static member function,
// where the members are in reach, and its registration takes the list
// (BehaviourRegistry::ClassBuilder::references).
template <class T>
struct SceneReference {
  const char* name;
  ObjectHandle T::*member;
};

}  // namespace quilmera::platform
