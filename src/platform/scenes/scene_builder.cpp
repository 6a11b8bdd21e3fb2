// The object tree of a scene file and the resolution of paths between objects.
#include "platform/scenes/scene_builder.h"

#include <set>

#include "platform/scenes/scene_build_context.h"
#include "platform/scenes/scene_values.h"

namespace quilmera::platform {
namespace {

using scene_build::Attributes;
using scene_build::Context;

// Attributes that are absent leave the object's present values alone. The layout is changed on a
// copy and set once at the end, after its anchors have been checked as a whole. The order of the
// reads matters, as later ones override earlier ones.
void readTransform(Context& context, const SceneNode& node, Attributes& a, SceneObject& object) {
  if (auto tag = a.take("tag")) object.setTag(std::string(*tag));
  if (auto p = a.get("position", scene_values::vec3)) object.setLocalPosition(*p);
  if (auto r = a.get("rotation", scene_values::rotation)) object.setLocalRotation(*r);
  if (auto s = a.get("scale", scene_values::vec3)) object.setLocalScale(*s);
  RectLayout layout = object.layout();
  // Stretches the object over its whole parent as a starting point; fill given as false is the
  // same as no fill. A size or anchor read below still replaces its part.
  if (auto fill = a.get("fill", scene_values::truth); fill && *fill) {
    layout.anchorMin = {0, 0};
    layout.anchorMax = {1, 1};
    layout.size = {0, 0};
  }
  if (auto s = a.get("size", scene_values::vec2)) layout.size = *s;
  if (auto p = a.get("pivot", scene_values::vec2)) layout.pivot = *p;
  // Sets both corners, after which either can be moved alone: anchor (0.5, 0.5) with anchor-max
  // (1, 1) spans 0.5 to 1 on both axes.
  if (auto anchor = a.get("anchor", scene_values::vec2)) layout.anchorMin = layout.anchorMax = *anchor;
  if (auto m = a.get("anchor-min", scene_values::vec2)) layout.anchorMin = *m;
  if (auto m = a.get("anchor-max", scene_values::vec2)) layout.anchorMax = *m;
  // Equal corners are allowed: they anchor the object to a point or a line.
  if (layout.anchorMin.x > layout.anchorMax.x || layout.anchorMin.y > layout.anchorMax.y) {
    context.fail(node, "anchor-min lies beyond anchor-max");
  }
  object.setLayout(layout);
}

// The object of an <object> element with its own attributes; its children
// (components and objects) are read after it.
std::unique_ptr<SceneObject> newObject(Context& context, const SceneNode& node, bool& shown) {
  Attributes a(context, node);
  auto object = std::make_unique<SceneObject>(a.required("name"));
  readTransform(context, node, a, *object);
  // Only handed back, not applied: buildSome hides the object after its children are read.
  shown = a.get("shown", scene_values::truth).value_or(true);
  // Has to follow readTransform, which takes its attributes through the same reader; otherwise
  // they would be refused as unknown.
  a.finish();
  return object;
}

// Descends through objects only, as buildSome does, so the count matches the objects it will make.
// A scene with object A holding an image and object B gives 2.
void countObjects(const SceneNode& node, std::size_t& count) {
  for (const SceneNode& child : node.children) {
    if (child.element != "object") continue;
    ++count;
    countObjects(child, count);
  }
}

// Visits elements of every kind and keeps the first mention of each path, in document order:
// images naming a, b, a give a, b.
void collectSprites(const SceneNode& node, std::vector<std::string>& out, std::set<std::string, std::less<>>& seen) {
  if (node.element == "image")
    if (const std::string* path = node.attribute("sprite"); path && seen.insert(*path).second) out.push_back(*path);
  for (const SceneNode& child : node.children) collectSprites(child, out, seen);
}

// For "Root/Child/Leaf" the root named "Root" is asked for "Child/Leaf". The first root with the
// name decides; a second one of the same name is not searched.
SceneObject* find(const std::vector<std::unique_ptr<SceneObject>>& roots, std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : roots) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    return root->findByPath(path.substr(slash + 1));
  }
  return nullptr;
}

}  // namespace

namespace scene_build {

SceneObject& Context::resolve(const SceneNode& node, const std::string& path) const {
  // The roots are null until buildSome has read the last element, so resolving any earlier fails
  // like an unknown path.
  SceneObject* target = roots ? find(*roots, path) : nullptr;
  if (target == nullptr) fail(node, "no object at the path \"" + path + "\"");
  return *target;
}

}  // namespace scene_build

// An element whose children are still being read. A stack of these stands in for recursion, so
// buildSome can return midway and later resume at the same child.
struct SceneBuilder::Open {
  const SceneNode* node;
  SceneObject* object;   // null for the <scene> element itself
  std::size_t next = 0;  // the next child element to read
  bool shown = true;
};

// The context keeps references to the document, registry and assets, so all three must outlive the
// builder. A wrong root element throws from here, before any object is made.
SceneBuilder::SceneBuilder(const SceneDocument& document, const BehaviourRegistry& registry, const SceneAssets& assets)
    : context_(std::make_unique<Context>(document, registry, assets)) {
  const SceneNode& root = document.root;
  if (root.element != "scene") context_->fail(root, "the root element is <" + root.element + ">, not <scene>");
  Attributes a(*context_, root);
  // Taken only so that finish() accepts it; the value is not used here.
  a.take("name");
  a.finish();
  open_.push_back(Open{&root, nullptr});
}

SceneBuilder::~SceneBuilder() = default;

// Returns false when the slice is used up and true once the tree is whole and its references are
// applied. Objects made so far stay in roots_ between calls.
bool SceneBuilder::buildSome(std::size_t maxObjects, std::chrono::steady_clock::time_point deadline) {
  // A further call must not reach the references again, or buttons would get their click bindings
  // twice.
  if (complete_) return true;
  Context& context = *context_;
  std::size_t made = 0;
  // Elements in document order, as a depth-first walk would read them; an
  // object is hidden only once its subtree is complete.
  while (!open_.empty()) {
    Open& top = open_.back();
    if (top.next == top.node->children.size()) {
      if (top.object) top.object->setActive(top.shown);
      open_.pop_back();
      continue;
    }
    // At least one object is made per call while any remain, even with maxObjects 0 or a deadline
    // already past, so repeated calls get to the end. The test comes before next is advanced, so
    // the child is not skipped on return.
    if (made > 0 && (made >= maxObjects || std::chrono::steady_clock::now() >= deadline)) return false;
    const SceneNode& child = top.node->children[top.next++];
    if (child.element != "object") {
      if (!top.object) context.fail(child, "<scene> holds <object> elements, not <" + child.element + ">");
      scene_build::readComponent(context, child, *top.object);
      continue;
    }
    bool shown = true;
    std::unique_ptr<SceneObject> object = newObject(context, child, shown);
    // Placed in the tree before its own children are read, so those can be attached to it. Growing
    // roots_ moves only the pointers, and the reference stays valid.
    SceneObject& placed =
        top.object ? top.object->addChild(std::move(object)) : *roots_.emplace_back(std::move(object));
    open_.push_back(Open{&child, &placed, 0, shown});  // `top` is not used past this point
    ++made;
    ++built_;
  }
  context.roots = &roots_;
  // An apply must not record new references, as growing the list would break this loop. If one
  // throws, complete_ stays false.
  for (const auto& ref : context.references) ref.apply(context.resolve(*ref.node, ref.path));
  complete_ = true;
  return true;
}

std::vector<std::unique_ptr<SceneObject>> buildScene(const SceneDocument& document, const BehaviourRegistry& registry,
                                                     const SceneAssets& assets) {
  SceneBuilder builder(document, registry, assets);
  // With the largest count and the latest time as limits, a single call builds everything, so its
  // result needs no test.
  builder.buildSome(static_cast<std::size_t>(-1), std::chrono::steady_clock::time_point::max());
  return builder.takeRoots();
}

std::size_t objectCount(const SceneDocument& document) {
  std::size_t count = 0;
  countObjects(document.root, count);
  return count;
}

// Lists only sprites named by <image> elements; for any other path, the lookup in FileSceneBuild
// falls back to the asset source during the build.
std::vector<std::string> spritePathsOf(const SceneDocument& document) {
  std::vector<std::string> paths;
  std::set<std::string, std::less<>> seen;
  collectSprites(document.root, paths, seen);
  return paths;
}

}  // namespace quilmera::platform
