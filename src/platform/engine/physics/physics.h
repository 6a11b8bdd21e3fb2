// 2D physics on Box2D: box bodies attached to scene objects, the body at a
// point, and contact-begin reports to the objects' behaviours.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

class PhysicsWorld;

// A box body: by default the size of its object's rect, centred on the rect.
class BoxBody : public ComponentOf<BoxBody> {
 public:
  BoxBody() = default;
  BoxBody(const BoxBody& o);
  ~BoxBody() override;
  // Size in reference units; zero takes the object's rect size.
  Vec2 size{0, 0};
  Vec2 offset{0, 0};
  // Sensors report contacts without pushing; dynamic bodies fall with gravity.
  bool isSensor = true;
  bool dynamic = false;

 private:
  friend class PhysicsWorld;
  void* body_ = nullptr;           // b2Body*, owned by the world
  PhysicsWorld* world_ = nullptr;  // the world holding body_
  Vec2 builtSize_{};
  // Where the world last placed a body that follows its object: one that
  // stays put is left alone, so it falls asleep and costs the step nothing.
  Vec2 placedCentre_{};
  float placedAngle_ = 0;
  unsigned long long shownInStep_ = 0;  // the last step that had it shown
};

// The scene-space box of a body where its object stands now (axis aligned:
// a turned body's bounds), whether or not the world holds it yet.
RectF bodyBox(const BoxBody& body);

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  // Syncs bodies with the shown objects, steps the world and reports the
  // contacts that began (onContactBegin on both objects' behaviours). A
  // body whose object did not move since the last step is not touched and
  // sleeps; a moved one wakes, so contacts with it begin as before.
  void step(const std::vector<BoxBody*>& shownBodies, float dt);
  // The object whose body contains the scene point (topmost by tree order), or null.
  SceneObject* objectAt(Vec2 scenePoint) const;
  // Forgets a body (its component is going away).
  void release(BoxBody& body);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quilmera::platform
