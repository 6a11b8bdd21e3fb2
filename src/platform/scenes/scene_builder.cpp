// The object tree of a scene file and the resolution of paths between objects.
#include "platform/scenes/scene_builder.h"

#include "platform/scenes/scene_build_context.h"
#include "platform/scenes/scene_values.h"

namespace quilmera::platform {
namespace {

using scene_build::Attributes;
using scene_build::Context;

void readTransform(Context& context, const SceneNode& node, Attributes& a, SceneObject& object) {
  if (auto tag = a.take("tag")) object.setTag(std::string(*tag));
  if (auto p = a.get("position", scene_values::vec3)) object.setLocalPosition(*p);
  if (auto r = a.get("rotation", scene_values::rotation)) object.setLocalRotation(*r);
  if (auto s = a.get("scale", scene_values::vec3)) object.setLocalScale(*s);
  RectLayout layout = object.layout();
  if (auto fill = a.get("fill", scene_values::truth); fill && *fill) {
    layout.anchorMin = {0, 0};
    layout.anchorMax = {1, 1};
    layout.size = {0, 0};
  }
  if (auto s = a.get("size", scene_values::vec2)) layout.size = *s;
  if (auto p = a.get("pivot", scene_values::vec2)) layout.pivot = *p;
  if (auto anchor = a.get("anchor", scene_values::vec2)) layout.anchorMin = layout.anchorMax = *anchor;
  if (auto m = a.get("anchor-min", scene_values::vec2)) layout.anchorMin = *m;
  if (auto m = a.get("anchor-max", scene_values::vec2)) layout.anchorMax = *m;
  if (layout.anchorMin.x > layout.anchorMax.x || layout.anchorMin.y > layout.anchorMax.y) {
    context.fail(node, "anchor-min lies beyond anchor-max");
  }
  object.setLayout(layout);
}

std::unique_ptr<SceneObject> readObject(Context& context, const SceneNode& node) {
  Attributes a(context, node);
  auto object = std::make_unique<SceneObject>(a.required("name"));
  readTransform(context, node, a, *object);
  const bool shown = a.get("shown", scene_values::truth).value_or(true);
  a.finish();
  for (const SceneNode& child : node.children) {
    if (child.element == "object") {
      object->addChild(readObject(context, child));
    } else {
      scene_build::readComponent(context, child, *object);
    }
  }
  // Set last, so a hidden object's subtree is complete before it is hidden.
  object->setActive(shown);
  return object;
}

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
  SceneObject* target = roots ? find(*roots, path) : nullptr;
  if (target == nullptr) fail(node, "no object at the path \"" + path + "\"");
  return *target;
}

}  // namespace scene_build

std::vector<std::unique_ptr<SceneObject>> buildScene(const SceneDocument& document,
                                                     const BehaviourRegistry& registry,
                                                     const SceneAssets& assets) {
  Context context(document, registry, assets);
  const SceneNode& root = document.root;
  if (root.element != "scene") context.fail(root, "the root element is <" + root.element + ">, not <scene>");
  Attributes a(context, root);
  a.take("name");
  a.finish();
  std::vector<std::unique_ptr<SceneObject>> roots;
  for (const SceneNode& child : root.children) {
    if (child.element != "object") context.fail(child, "<scene> holds <object> elements, not <" + child.element + ">");
    roots.push_back(readObject(context, child));
  }
  context.roots = &roots;
  for (const auto& ref : context.references) ref.apply(context.resolve(*ref.node, ref.path));
  return roots;
}

}  // namespace quilmera::platform
