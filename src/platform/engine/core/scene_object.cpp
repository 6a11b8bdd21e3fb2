// Scene tree node: identity, shown state, ownership of children, transform,
// layout and component storage.
#include "platform/engine/core/scene_object.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/core/engine.h"
#include "platform/engine/core/life_cycle.h"

namespace quilmera::platform {

// Does nothing outside a scene, so trees being built can be changed freely without an engine.
void SceneObject::touchVisuals() const {
  if (engine_) engine_->touchVisuals();
}

void Component::touchVisuals() const {
  if (object_) object_->touchVisuals();
}

// The handle refers to the shared life record, not to the object. The object's destructor clears
// the pointer in that record, which is how a handle learns that its object is gone.
ObjectHandle::ObjectHandle(SceneObject* object) : life_(object ? object->life_ : nullptr) {}

Engine* Component::engine() const { return object_ ? object_->engine() : nullptr; }

// A pointer without a pair comes back unchanged, so references to objects outside the mapped set
// keep their target.
SceneObject* HandleRemap::map(SceneObject* from) const {
  auto it = pairs_.find(from);
  return it == pairs_.end() ? from : it->second;
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)), life_(std::make_shared<ObjectLife>()) {
  life_->object = this;
}

SceneObject::~SceneObject() {
  // Cleared first, so handles already read null while the children and components below are being
  // destroyed.
  life_->object = nullptr;
  touchVisuals();
  // Children before components so a child's behaviours can still see this object.
  children_.clear();
  components_.clear();
}

void SceneObject::setActive(bool shown) {
  if (activeSelf_ == shown) return;
  activeSelf_ = shown;
  // Must come before the sync: it makes the cached activeInHierarchy answers stale, and the sync
  // would otherwise work with the old shown state.
  treeChanged();
  if (parent_) ++parent_->childrenRevision_;
  touchVisuals();
  if (engine_) LifeCycle::sync(*this);
}

namespace {
// One counter for all trees: a change anywhere makes every object's cached shown state stale,
// which spares walking the subtree that changed.
std::atomic<unsigned long long> treeRevision{1};
}  // namespace

void SceneObject::treeChanged() { treeRevision.fetch_add(1, std::memory_order_relaxed); }

// The answer is remembered with the revision it was worked out at and reused while the counter
// stands still. Otherwise the walk goes up to the root and stops at the first hidden object.
// Without an engine the answer is false, so templates never count as shown.
bool SceneObject::activeInHierarchy() const {
  const unsigned long long now = treeRevision.load(std::memory_order_relaxed);
  if (shownAsOf_ == now) return shownCached_;
  bool shown = engine_ != nullptr;
  for (const SceneObject* o = this; shown && o; o = o->parent_) shown = o->activeSelf_;
  shownCached_ = shown;
  shownAsOf_ = now;
  return shown;
}

SceneObject* SceneObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject& SceneObject::createChild(std::string name) {
  return addChild(std::make_unique<SceneObject>(std::move(name)));
}

// The child must not be null. Parent and engine are set before the sync, so behaviours waking
// there see their place in the tree. Outside a scene no sync runs; that is left to the moment the
// tree joins one.
SceneObject& SceneObject::addChild(std::unique_ptr<SceneObject> child) {
  SceneObject& c = *child;
  c.parent_ = this;
  treeChanged();
  children_.push_back(std::move(child));
  ++childrenRevision_;
  forgetSubtreeKinds();
  c.setEngineRecursive(engine_);
  touchVisuals();
  if (engine_) LifeCycle::sync(c);
  return c;
}

// Gives the caller ownership of this object, from its parent or from the scene manager's root
// lists. Null means no owner was found, as for a template root, which has no engine. The engine
// pointer isn't cleared; setParent replaces it afterwards.
std::unique_ptr<SceneObject> SceneObject::releaseFromOwner() {
  if (parent_) {
    auto it = std::find_if(parent_->children_.begin(), parent_->children_.end(),
                           [&](const auto& p) { return p.get() == this; });
    // Moved out before the erase, which would otherwise destroy this very object.
    std::unique_ptr<SceneObject> out = std::move(*it);
    parent_->children_.erase(it);
    ++parent_->childrenRevision_;
    parent_->forgetSubtreeKinds();
    parent_ = nullptr;
    treeChanged();
    touchVisuals();
    return out;
  }
  if (engine_) return engine_->scenes().releaseRoot(*this);
  return nullptr;
}

void SceneObject::setParent(SceneObject& newParent, bool keepWorldPosition) {
  // Moving an object under itself or its own descendant would make a cycle, and the upward walks
  // would never end.
  if (&newParent == parent_ || &newParent == this || newParent.isDescendantOf(*this)) return;
  // Read while the old parent is still in place, since all three are worked out through the parent
  // chain.
  const Vec3 wp = worldPosition();
  const Quat wr = worldRotation();
  const Vec3 ws = lossyScale();
  std::unique_ptr<SceneObject> self = releaseFromOwner();
  if (!self) return;  // a free root owned elsewhere cannot be moved
  parent_ = &newParent;
  treeChanged();
  newParent.children_.push_back(std::move(self));
  ++newParent.childrenRevision_;
  newParent.forgetSubtreeKinds();
  if (keepWorldPosition) {
    // The setters use the new parent, so parent_ must already point to it. The local position is
    // recomputed even if both parents have the same transform, because the anchor offset depends
    // on the parent's size and pivot.
    setWorldPosition(wp);
    setWorldRotation(wr);
    const Vec3 ps = newParent.lossyScale();
    // World scale 2 under a parent of scale 4 gives local scale 0.5. Under a zero scale no local
    // value could restore it, so the world value is stored as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    setLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  touchVisuals();  // the scene it leaves
  setEngineRecursive(newParent.engine_);
  touchVisuals();  // the scene it joins
  LifeCycle::sync(*this);
}

// A root is looked up among the active scene's roots only; a kept root, like an object outside any
// scene, gives 0.
std::size_t SceneObject::siblingIndex() const {
  if (!parent_ && !engine_) return 0;
  const auto& list = parent_ ? parent_->children_ : engine_->scenes().roots();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

// Roots aren't reordered. The index is the final place: in A, B, C, D, moving A to 2 first leaves
// B, C, D and then gives B, C, A, D. Too large an index means last; the clamp can't underflow, as
// the list holds at least this object.
void SceneObject::setSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  const std::size_t from = siblingIndex();
  index = std::min(index, list.size() - 1);
  auto moved = std::move(list[from]);
  list.erase(list.begin() + static_cast<long>(from));
  list.insert(list.begin() + static_cast<long>(index), std::move(moved));
  ++parent_->childrenRevision_;
  touchVisuals();
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

// Depth first in child order, hidden objects included: a match deep under the first child comes
// before a direct second child.
SceneObject* SceneObject::findDescendant(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (SceneObject* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Each part must name a direct child, and this object's own name isn't part of the path. Empty
// parts are skipped, so an empty path gives this object.
SceneObject* SceneObject::findByPath(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty()) {
      at = at->findChild(part);
      if (!at) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// In a scene the engine takes over. Outside one, dropping the pointer that releaseFromOwner
// returns frees this object, so a caller must not use it afterwards. A parentless object outside a
// scene is left to its owner.
void SceneObject::destroy() {
  if (destroyPending_) return;
  if (engine_) {
    engine_->destroy(*this);
    return;
  }
  // Outside any scene (templates) nothing is running: free at once.
  if (parent_) releaseFromOwner();
}

void SceneObject::setEngineRecursive(Engine* e) {
  // activeInHierarchy depends on having an engine, so gaining or losing one must make cached
  // answers stale.
  if (engine_ != e) treeChanged();
  engine_ = e;
  for (auto& c : children_) c->setEngineRecursive(e);
}

// ---- transform

void SceneObject::setLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  touchVisuals();
}
void SceneObject::setLocalRotation(Quat q) {
  if (q == localRotation_) return;
  localRotation_ = q;
  touchVisuals();
}
void SceneObject::setLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  touchVisuals();
}

Vec2 SceneObject::parentRectSize() const {
  if (parent_) return parent_->rectSize();
  // Roots of a scene lay out over the whole screen; roots outside one
  // (templates being built) over the reference screen.
  return engine_ ? engine_->screen().visibleSize() : Vec2{kReferenceWidth, kReferenceHeight};
}

// The distance from the parent's pivot to this object's anchor point. With a 200 by 100 parent,
// centred pivots and both anchors at (1, 1), it is (100, 50). For stretched anchors the object's
// own pivot picks the point between them.
Vec2 SceneObject::anchorOffset() const {
  const Vec2 ps = parentRectSize();
  const Vec2 pp = parent_ ? parent_->layout_.pivot : Vec2{0.5f, 0.5f};
  const Vec2 ref{layout_.anchorMin.x + (layout_.anchorMax.x - layout_.anchorMin.x) * layout_.pivot.x,
                 layout_.anchorMin.y + (layout_.anchorMax.y - layout_.anchorMin.y) * layout_.pivot.y};
  return {(ref.x - pp.x) * ps.x, (ref.y - pp.y) * ps.y};
}

Affine2 SceneObject::localToParent() const {
  const Vec2 t = anchorOffset() + Vec2{localPosition_.x, localPosition_.y};
  // Applied from right to left: scale, rotate about the pivot, then move. Another order would
  // scale or swing the offset as well.
  return Affine2::translate(t) * Affine2::rotation(localRotation_) * Affine2::scale({localScale_.x, localScale_.y});
}

Affine2 SceneObject::worldTransform() const {
  return parent_ ? parent_->worldTransform() * localToParent() : localToParent();
}

// The object's own rotation and scale don't move its pivot, so only the parent's transform is
// applied. Depth is a plain sum up the chain, untouched by rotation or scale.
Vec3 SceneObject::worldPosition() const {
  const Vec2 t = anchorOffset() + Vec2{localPosition_.x, localPosition_.y};
  const Vec2 p = parent_ ? parent_->worldTransform().apply(t) : t;
  const float z = parent_ ? parent_->worldPosition().z + localPosition_.z : localPosition_.z;
  return {p.x, p.y, z};
}

// Undoes worldPosition step by step: back through the parent's transform, then minus the anchor
// offset. Depth 5 under a parent at depth 3 becomes local 2.
void SceneObject::setWorldPosition(Vec3 p) {
  const Vec2 inParent = parent_ ? parent_->worldTransform().inverse().apply({p.x, p.y}) : Vec2{p.x, p.y};
  const Vec2 local = inParent - anchorOffset();
  const float z = parent_ ? p.z - parent_->worldPosition().z : p.z;
  setLocalPosition({local.x, local.y, z});
}

Quat SceneObject::worldRotation() const { return parent_ ? parent_->worldRotation() * localRotation_ : localRotation_; }

void SceneObject::setWorldRotation(Quat q) { setLocalRotation(parent_ ? parent_->worldRotation().inverse() * q : q); }

// Multiplies the scales axis by axis and ignores rotation, so under a rotated parent with uneven
// scale it only approximates the real transform.
Vec3 SceneObject::lossyScale() const {
  if (!parent_) return localScale_;
  const Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// ---- layout

void SceneObject::setLayout(const RectLayout& l) {
  layout_ = l;
  touchVisuals();
}

void SceneObject::setSize(Vec2 size) {
  if (layout_.size == size) return;
  layout_.size = size;
  touchVisuals();
}

// On a stretched axis the stored size is added to the anchored share of the parent: anchors 0 to
// 1, parent width 300 and size -20 give 280. Where the anchors meet, the stored size is the whole
// size.
Vec2 SceneObject::rectSize() const {
  Vec2 s = layout_.size;
  if (layout_.anchorMin.x != layout_.anchorMax.x || layout_.anchorMin.y != layout_.anchorMax.y) {
    const Vec2 ps = parentRectSize();
    if (layout_.anchorMin.x != layout_.anchorMax.x) s.x += ps.x * (layout_.anchorMax.x - layout_.anchorMin.x);
    if (layout_.anchorMin.y != layout_.anchorMax.y) s.y += ps.y * (layout_.anchorMax.y - layout_.anchorMin.y);
  }
  return s;
}

// The origin is the pivot: a 100 by 40 object with a centred pivot starts at (-50, -20).
RectF SceneObject::localRect() const {
  const Vec2 s = rectSize();
  return {-layout_.pivot.x * s.x, -layout_.pivot.y * s.y, s.x, s.y};
}

// ---- components

Component& SceneObject::addComponent(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.object_ = this;
  components_.push_back(std::move(c));
  kindsAsked_ = 0;  // the new component may be of a kind this object held none of
  forgetSubtreeKinds();
  touchVisuals();
  // The owner is already set, so the behaviour can use its object as soon as it wakes.
  if (auto* b = dynamic_cast<Behaviour*>(&ref); b && engine_) LifeCycle::syncBehaviour(*b);
  return ref;
}

Behaviour* SceneObject::behaviourByClass(std::string_view className) const {
  for (Behaviour* b : getAll<Behaviour>())
    if (b->className() == className) return b;
  return nullptr;
}

// Clears upwards and stops at the first object with nothing remembered. This relies on no ancestor
// holding remembered answers above an object that holds none.
void SceneObject::forgetSubtreeKinds() {
  for (SceneObject* o = this; o != nullptr && o->subtreeAsked_ != 0; o = o->parent_) o->subtreeAsked_ = 0;
}

// Numbers count up from 0, one per call; the atomic counter keeps them distinct when several
// threads ask.
unsigned nextComponentKind() {
  static std::atomic<unsigned> next{0};
  return next++;
}

// ---- Behaviour bits that need the object

void Behaviour::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Outside a scene only the flag changes.
  if (object().inScene()) LifeCycle::syncBehaviour(*this);
}

bool Behaviour::activeAndEnabled() const { return enabled_ && object().activeInHierarchy(); }

}  // namespace quilmera::platform
