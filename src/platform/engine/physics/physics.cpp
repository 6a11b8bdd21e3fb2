// Box2D world: boxes follow their objects; contacts begin → behaviours hear of it.
#include "platform/engine/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"

namespace quilmera::platform {

namespace {
constexpr float kUnitsPerMetre = 100;  // reference units are pixels; Box2D likes metres

class ContactLog : public b2ContactListener {
 public:
  std::vector<std::pair<BoxBody*, BoxBody*>> begun;
  void BeginContact(b2Contact* c) override {
    auto* a = reinterpret_cast<BoxBody*>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
    auto* b = reinterpret_cast<BoxBody*>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
    if (a && b) begun.push_back({a, b});
  }
};

struct BodyPlace {
  Vec2 centre;  // scene space
  Vec2 size;    // scene units, before the turn
};

// The object's rect centre plus the body's offset, and the body's size scaled with the object.
BodyPlace bodyPlace(const BoxBody& b) {
  const SceneObject& o = b.object();
  const Vec3 sc = o.lossyScale();
  const Vec2 rect = o.rectSize();
  const Vec2 size{(b.size.x > 0 ? b.size.x : rect.x) * std::fabs(sc.x),
                  (b.size.y > 0 ? b.size.y : rect.y) * std::fabs(sc.y)};
  const RectF lr = o.localRect();
  return {o.worldTransform().apply({lr.x + lr.w / 2 + b.offset.x, lr.y + lr.h / 2 + b.offset.y}), size};
}
}  // namespace

RectF bodyBox(const BoxBody& body) {
  const auto [centre, size] = bodyPlace(body);
  const float angle = body.object().worldRotation().zDegrees() * b2_pi / 180;
  const float c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
  const Vec2 extent{size.x * c + size.y * s, size.x * s + size.y * c};
  return {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
}

struct PhysicsWorld::Impl {
  b2World world{b2Vec2(0, -9.8f)};
  ContactLog contacts;
  std::vector<BoxBody*> order;  // shown bodies in tree order, as last stepped
  std::unordered_set<BoxBody*> live;
  unsigned long long steps = 0;
  bool anyAwake = false;  // after the last step
};

BoxBody::BoxBody(const BoxBody& o)
    : ComponentOf(o), size(o.size), offset(o.offset), isSensor(o.isSensor), dynamic(o.dynamic) {}

BoxBody::~BoxBody() {
  if (world_) world_->release(*this);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { impl_->world.SetContactListener(&impl_->contacts); }

PhysicsWorld::~PhysicsWorld() {
  // Bodies outliving the world (objects held outside any scene) forget it.
  for (BoxBody* b : impl_->live) {
    b->body_ = nullptr;
    b->world_ = nullptr;
  }
}

void PhysicsWorld::release(BoxBody& body) {
  if (!impl_->live.count(&body)) return;
  impl_->world.DestroyBody(static_cast<b2Body*>(body.body_));
  body.body_ = nullptr;
  body.world_ = nullptr;
  impl_->live.erase(&body);
  std::erase(impl_->order, &body);
}

void PhysicsWorld::step(const std::vector<BoxBody*>& shownBodies, float dt) {
  Impl& d = *impl_;
  const unsigned long long step = ++d.steps;
  for (BoxBody* b : shownBodies) b->shownInStep_ = step;
  // Hidden bodies leave the world until shown again.
  std::vector<BoxBody*> hidden;
  for (BoxBody* b : d.live)
    if (b->shownInStep_ != step) hidden.push_back(b);
  for (BoxBody* b : hidden) release(*b);
  // A step where no body came, went, moved or is awake would change nothing
  // (a falling body sets its object each step: with one, the world steps).
  bool changed = !hidden.empty();
  bool anyDynamic = false;
  for (BoxBody* b : shownBodies) {
    anyDynamic = anyDynamic || b->dynamic;
    SceneObject& o = b->object();
    const auto [centre, size] = bodyPlace(*b);
    if (b->body_ && !(size == b->builtSize_)) {
      release(*b);
      changed = true;
    }
    const float angle = o.worldRotation().zDegrees() * b2_pi / 180;
    if (!b->body_) {
      if (size.x <= 0 || size.y <= 0) continue;
      b2BodyDef def;
      def.type = b2_dynamicBody;  // Box2D only makes contacts where one body is dynamic
      def.gravityScale = b->dynamic ? 1 : 0;
      def.fixedRotation = !b->dynamic;
      def.userData.pointer = reinterpret_cast<uintptr_t>(b);
      def.position.Set(centre.x / kUnitsPerMetre, centre.y / kUnitsPerMetre);
      def.angle = angle;
      b2Body* body = d.world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(size.x / 2 / kUnitsPerMetre, size.y / 2 / kUnitsPerMetre);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.isSensor = b->isSensor;
      fd.density = 1;
      body->CreateFixture(&fd);
      b->body_ = body;
      b->world_ = this;
      b->builtSize_ = size;
      b->placedCentre_ = centre;
      b->placedAngle_ = angle;
      d.live.insert(b);
      changed = true;
    } else if (!b->dynamic && (!(centre == b->placedCentre_) || angle != b->placedAngle_)) {
      auto* body = static_cast<b2Body*>(b->body_);
      body->SetTransform(b2Vec2(centre.x / kUnitsPerMetre, centre.y / kUnitsPerMetre), angle);
      body->SetLinearVelocity(b2Vec2(0, 0));
      body->SetAwake(true);
      b->placedCentre_ = centre;
      b->placedAngle_ = angle;
      changed = true;
    }
  }
  d.order.clear();
  for (BoxBody* b : shownBodies)
    if (b->body_) d.order.push_back(b);
  d.contacts.begun.clear();
  if (!changed && !d.anyAwake && !anyDynamic) return;
  // Bodies placed by their objects need no time of impact; falling ones do.
  d.world.SetContinuousPhysics(anyDynamic);
  d.world.Step(std::max(dt, 1e-4f), 6, 2);
  d.anyAwake = std::any_of(d.order.begin(), d.order.end(),
                           [](const BoxBody* b) { return static_cast<b2Body*>(b->body_)->IsAwake(); });
  // Dynamic bodies move their objects.
  for (BoxBody* b : d.order)
    if (b->dynamic) {
      auto* body = static_cast<b2Body*>(b->body_);
      const b2Vec2 p = body->GetPosition();
      SceneObject& o = b->object();
      const Vec3 wp = o.worldPosition();
      o.setWorldPosition({p.x * kUnitsPerMetre, p.y * kUnitsPerMetre, wp.z});
    }
  const auto begun = d.contacts.begun;
  for (const auto& [a, b] : begun) {
    if (!d.live.count(a) || !d.live.count(b)) continue;
    const ObjectHandle ha(&a->object()), hb(&b->object());
    for (Behaviour* x : ha->getAll<Behaviour>())
      if (hb && x->activeAndEnabled()) x->onContactBegin(*hb.get());
    if (!ha || !hb) continue;
    for (Behaviour* x : hb->getAll<Behaviour>())
      if (ha && x->activeAndEnabled()) x->onContactBegin(*ha.get());
  }
}

SceneObject* PhysicsWorld::objectAt(Vec2 p) const {
  const b2Vec2 q(p.x / kUnitsPerMetre, p.y / kUnitsPerMetre);
  // Topmost: the last in tree order whose box holds the point.
  for (auto it = impl_->order.rbegin(); it != impl_->order.rend(); ++it) {
    auto* body = static_cast<b2Body*>((*it)->body_);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      if (f->TestPoint(q)) return &(*it)->object();
  }
  return nullptr;
}

}  // namespace quilmera::platform
