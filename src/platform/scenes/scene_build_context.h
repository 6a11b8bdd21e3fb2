// Shared by the scene builder and the component readers: attribute access
// that notices unknown attributes, errors with file and line, and object
// references by path that are resolved once the whole tree exists.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenes/scene_builder.h"

namespace quilmera::platform::scene_build {

class Context {
 public:
  Context(const SceneDocument& document, const BehaviourRegistry& registry, const SceneAssets& assets)
      : document(document), registry(registry), assets(assets) {}

  [[noreturn]] void fail(const SceneNode& node, const std::string& reason) const {
    throw SceneFileError(document.file, node.line, reason);
  }

  // Runs a value reader; its std::invalid_argument becomes this node's error.
  template <class F>
  auto read(const SceneNode& node, F&& reader) const -> decltype(reader()) {
    try {
      return reader();
    } catch (const std::invalid_argument& e) {
      fail(node, e.what());
    }
  }

  // `apply` gets the object at `path` ("Root/Child/...", from the scene's
  // roots) after the build; references resolve in the order they were made.
  void reference(const SceneNode& node, std::string path, std::function<void(SceneObject&)> apply) {
    references.push_back({&node, std::move(path), std::move(apply)});
  }

  // The object at `path` once the tree is built (inside a reference's apply).
  SceneObject& resolve(const SceneNode& node, const std::string& path) const;

  struct Reference {
    const SceneNode* node;
    std::string path;
    std::function<void(SceneObject&)> apply;
  };

  const SceneDocument& document;
  const BehaviourRegistry& registry;
  const SceneAssets& assets;
  std::vector<Reference> references;
  const std::vector<std::unique_ptr<SceneObject>>* roots = nullptr;
};

// An element's attributes; finish() refuses any that no reader took.
class Attributes {
 public:
  Attributes(Context& context, const SceneNode& node) : context_(context), node_(node) {}

  std::optional<std::string_view> take(std::string_view name) {
    taken_.insert(std::string(name));
    const std::string* value = node_.attribute(name);
    if (value == nullptr) return std::nullopt;
    return std::string_view(*value);
  }
  std::string required(std::string_view name) {
    auto value = take(name);
    if (!value) context_.fail(node_, "<" + node_.element + "> needs the attribute \"" + std::string(name) + "\"");
    return std::string(*value);
  }
  // Reads the attribute through a value reader when present.
  template <class F>
  auto get(std::string_view name, F&& reader) -> std::optional<decltype(reader(std::string_view()))> {
    auto text = take(name);
    if (!text) return std::nullopt;
    return context_.read(node_, [&] { return reader(*text); });
  }
  void finish() const {
    for (const auto& [name, value] : node_.attributes) {
      if (!taken_.count(name)) context_.fail(node_, "unknown attribute \"" + name + "\" on <" + node_.element + ">");
    }
  }

 private:
  Context& context_;
  const SceneNode& node_;
  std::set<std::string, std::less<>> taken_;
};

// Reads one component element onto an object. Unknown elements fail.
void readComponent(Context& context, const SceneNode& node, SceneObject& object);

}  // namespace quilmera::platform::scene_build
