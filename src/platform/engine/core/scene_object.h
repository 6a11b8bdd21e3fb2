// SceneObject: a node of the scene tree with a name, a tag, its own shown
// flag, ordered children it owns, a transform, a layout rect and components.
//
// Units are those of the 1080 × 1920 reference screen, y up; a root's parent
// rect is the reference screen centred on the scene origin. The local position
// is the offset of the object's pivot from its anchor point in the parent rect.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

class Engine;

// Layout rect. On each axis, anchorMin == anchorMax places the pivot at that
// point of the parent rect and `size` is the rect's size; anchorMin < anchorMax
// stretches: the size is the parent span between the anchors plus `size`.
struct RectLayout {
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
};

class SceneObject {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // --- identity
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  ObjectHandle handle() { return ObjectHandle(this); }

  // --- shown state
  void setActive(bool shown);
  bool activeSelf() const { return activeSelf_; }
  // Shown in the scene: this and every ancestor shown, and under a scene root.
  // Kept until any object of any tree is shown, hidden or moved in a tree.
  bool activeInHierarchy() const;
  // Any object was shown or hidden, or joined or left a tree or a scene.
  static void treeChanged();
  // Part of a loaded scene (or kept across loads) of an engine.
  bool inScene() const { return engine_ != nullptr; }
  Engine* engine() const { return engine_; }

  // --- tree
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject* child(std::size_t index) const;
  // Adds a new empty child at the end and returns it.
  SceneObject& createChild(std::string name);
  // Takes ownership of child, appending it; returns it.
  SceneObject& addChild(std::unique_ptr<SceneObject> child);
  // Moves this object under newParent (null: not allowed, use the scene
  // manager for roots). keepWorldPosition keeps its scene position.
  void setParent(SceneObject& newParent, bool keepWorldPosition = true);
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  bool isDescendantOf(const SceneObject& ancestor) const;
  // Grows each time a child comes, goes, moves among its siblings or is shown
  // or hidden: a layout of the children holds while it stays the same.
  unsigned long long childrenRevision() const { return childrenRevision_; }

  // --- finding (hidden objects included)
  // First descendant (not this object) with that exact name, depth first.
  SceneObject* findDescendant(std::string_view name) const;
  // Direct child with that name.
  SceneObject* findChild(std::string_view name) const;
  // Child by path "A/B/C": each segment a direct child of the previous one.
  SceneObject* findByPath(std::string_view path) const;
  // "Root/A/B" path of this object from its root.
  std::string path() const;

  // --- destroying: takes effect at the end of the frame (at once outside a scene)
  void destroy();
  bool destroyPending() const { return destroyPending_; }

  // --- transform
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  // Scene ("world") position of the pivot; z is the sum of local z values.
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  Quat worldRotation() const;
  void setWorldRotation(Quat q);
  // Product of the scales up the tree.
  Vec3 lossyScale() const;

  // --- layout
  const RectLayout& layout() const { return layout_; }
  void setLayout(const RectLayout& l);
  void setSize(Vec2 size);
  // The rect's size after stretching.
  Vec2 rectSize() const;
  // The rect in the object's own space (pivot at the origin).
  RectF localRect() const;
  // Map from the object's own space to scene space.
  Affine2 worldTransform() const;
  // Map from the object's own space to its parent's (pivot at the origin).
  Affine2 localToParent() const;

  // --- components
  template <class T, class... Args>
  T& add(Args&&... args);
  // Adds a component made elsewhere (a behaviour from the registry, say).
  Component& addComponent(std::unique_ptr<Component> c);
  // First component of type T (or derived from it), or null.
  template <class T>
  T* get() const;
  template <class T>
  std::vector<T*> getAll() const;
  // Calls fn(T*) for each component of type T, in order, without a list.
  template <class T, class Fn>
  void forEach(const Fn& fn) const;
  // Whether this object or a descendant (shown or not) has a T.
  template <class T>
  bool subtreeMayHold() const;
  // First T on this object or its descendants; hidden ones only when asked.
  template <class T>
  T* getInChildren(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> getAllInChildren(bool includeHidden = false) const;
  // Component whose behaviour class name is given, or null.
  Behaviour* behaviourByClass(std::string_view className) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Tells the engine of the scene (if any) that a drawn frame may change.
  void touchVisuals() const;

 private:
  friend class SceneManager;
  friend class LifeCycle;
  friend class Engine;
  void setEngineRecursive(Engine* e);
  Vec2 parentRectSize() const;
  Vec2 anchorOffset() const;
  std::unique_ptr<SceneObject> releaseFromOwner();

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  SceneObject* parent_ = nullptr;
  Engine* engine_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  unsigned long long childrenRevision_ = 0;
  mutable unsigned long long shownAsOf_ = 0;  // the tree revision shownCached_ holds for
  mutable bool shownCached_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  // Per component kind (componentKind<T>()): whether any component here is one.
  template <class T>
  bool mayHold() const;
  mutable std::uint64_t kindsAsked_ = 0;
  mutable std::uint64_t kindsHeld_ = 0;
  // The same for the whole subtree, forgotten up the tree when a component
  // or a child comes or goes.
  void forgetSubtreeKinds();
  mutable std::uint64_t subtreeAsked_ = 0;
  mutable std::uint64_t subtreeHeld_ = 0;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  RectLayout layout_;
  std::shared_ptr<ObjectLife> life_;
  friend class ObjectHandle;
};

// ---- templates

template <class T, class... Args>
T& SceneObject::add(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
bool SceneObject::mayHold() const {
  const unsigned kind = componentKind<T>();
  if (kind >= kComponentKinds) return true;
  const std::uint64_t bit = std::uint64_t{1} << kind;
  if (!(kindsAsked_ & bit)) {
    for (const auto& c : components_)
      if (c->is<T>()) {
        kindsHeld_ |= bit;
        break;
      }
    kindsAsked_ |= bit;
  }
  return (kindsHeld_ & bit) != 0;
}

template <class T>
T* SceneObject::get() const {
  if (!mayHold<T>()) return nullptr;
  for (const auto& c : components_)
    if (c->is<T>()) return componentAs<T>(c.get());
  return nullptr;
}

template <class T, class Fn>
void SceneObject::forEach(const Fn& fn) const {
  if (!mayHold<T>()) return;
  for (const auto& c : components_)
    if (c->is<T>()) fn(componentAs<T>(c.get()));
}

template <class T>
bool SceneObject::subtreeMayHold() const {
  const unsigned kind = componentKind<T>();
  if (kind >= kComponentKinds) return true;
  const std::uint64_t bit = std::uint64_t{1} << kind;
  if (!(subtreeAsked_ & bit)) {
    bool held = mayHold<T>();
    for (std::size_t i = 0; !held && i < children_.size(); ++i) held = children_[i]->subtreeMayHold<T>();
    subtreeHeld_ = held ? subtreeHeld_ | bit : subtreeHeld_ & ~bit;
    subtreeAsked_ |= bit;
  }
  return (subtreeHeld_ & bit) != 0;
}

template <class T>
std::vector<T*> SceneObject::getAll() const {
  std::vector<T*> out;
  if (!mayHold<T>()) return out;
  for (const auto& c : components_)
    if (c->is<T>()) out.push_back(componentAs<T>(c.get()));
  return out;
}

template <class T>
T* SceneObject::getInChildren(bool includeHidden) const {
  if (!includeHidden && !activeInHierarchy() && inScene()) return nullptr;
  if (!includeHidden && !activeSelf_) return nullptr;
  if (T* t = get<T>()) return t;
  for (const auto& ch : children_)
    if (T* t = ch->getInChildren<T>(includeHidden)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getAllInChildren(bool includeHidden) const {
  std::vector<T*> out;
  if (!includeHidden && !activeSelf_) return out;
  for (T* t : getAll<T>()) out.push_back(t);
  for (const auto& ch : children_)
    for (T* t : ch->getAllInChildren<T>(includeHidden)) out.push_back(t);
  return out;
}

template <class T>
T* ComponentRef<T>::get() const {
  SceneObject* o = object_.get();
  return o ? o->get<T>() : nullptr;
}

// Map from template objects to their copies, filled by instantiate.
class HandleRemap {
 public:
  void add(const SceneObject* from, SceneObject* to) { pairs_[from] = to; }
  // The copy of `from` when it lay inside the template, else `from` unchanged.
  SceneObject* map(SceneObject* from) const;
  ObjectHandle map(const ObjectHandle& h) const { return ObjectHandle(map(h.get())); }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> pairs_;
};

}  // namespace quilmera::platform
