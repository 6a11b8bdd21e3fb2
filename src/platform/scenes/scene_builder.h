// Building engine objects from a scene document: the object tree, its
// components, behaviours with their fields, and click bindings. Every fault
// (unknown element, attribute, behaviour class, field or method, a value that
// does not read, a path that names no object) stops the build with a
// SceneFileError naming the file and line. The tree is built at once
// (buildScene) or a slice at a time (SceneBuilder, for background loads).
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/core/behaviour_registry.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite.h"
#include "platform/scenes/scene_document.h"

namespace quilmera::platform {

// Where sprites and sound clips named in scene files come from. A missing
// sprite or clip (null) leaves its image or sound source empty. A background
// load asks for the sprites on its worker thread: `sprite` must be safe from
// any thread (clips are asked for on the interface thread).
struct SceneAssets {
  std::function<SpritePtr(const std::string& path)> sprite;
  std::function<AudioClipPtr(const std::string& path)> clip;
};

namespace scene_build {
class Context;
}

// Builds a document's objects in document order, a slice at a time. The
// document, registry and assets must outlive the builder.
class SceneBuilder {
 public:
  // Throws SceneFileError when the root is not a <scene>.
  SceneBuilder(const SceneDocument& document, const BehaviourRegistry& registry, const SceneAssets& assets);
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // Builds at least one more object, then stops after maxObjects or at the
  // deadline; true once the whole tree exists and its paths are resolved.
  bool buildSome(std::size_t maxObjects, std::chrono::steady_clock::time_point deadline);
  std::size_t objectsBuilt() const { return built_; }
  // The root objects (the whole tree once buildSome returned true).
  std::vector<std::unique_ptr<SceneObject>> takeRoots() { return std::move(roots_); }

 private:
  struct Open;  // an object whose children are still being read
  std::unique_ptr<scene_build::Context> context_;
  std::vector<Open> open_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::size_t built_ = 0;
  bool complete_ = false;
};

std::vector<std::unique_ptr<SceneObject>> buildScene(const SceneDocument& document, const BehaviourRegistry& registry,
                                                     const SceneAssets& assets);

// How many objects the document holds, templates included.
std::size_t objectCount(const SceneDocument& document);
// Every sprite path that the document's images name, each once, in document
// order (a background load loads them ahead, on its worker thread).
std::vector<std::string> spritePathsOf(const SceneDocument& document);

}  // namespace quilmera::platform
