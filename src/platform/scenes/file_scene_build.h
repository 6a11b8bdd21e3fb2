// FileSceneBuild: a scene file built for a background load. On the worker
// thread it reads and parses the file and loads every sprite its images name
// (held here, so the build finds them whatever the cache has dropped since);
// on the interface thread it builds the objects a slice at a time. Progress
// counts sprites loaded and objects built against all there are.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/core/behaviour_registry.h"
#include "platform/engine/core/scene_build_job.h"
#include "platform/scenes/scene_builder.h"

namespace quilmera::platform {

class FileSceneBuild : public SceneBuildJob {
 public:
  FileSceneBuild(std::filesystem::path file, const BehaviourRegistry& registry, SceneAssets assets);
  ~FileSceneBuild() override;

  Status prepare(std::stop_token stop) override;
  Result<bool> buildSome(const BuildSlice& slice) override;
  float fractionDone() const override;
  std::vector<std::unique_ptr<SceneObject>> takeRoots() override;

 private:
  std::filesystem::path file_;
  const BehaviourRegistry& registry_;
  SceneAssets assets_;     // as the source gives them
  SceneAssets buildWith_;  // the sprites loaded ahead first, then assets_
  // Written by the worker, read by the interface thread once prepare is over.
  std::optional<SceneDocument> document_;
  std::unordered_map<std::string, SpritePtr> sprites_;
  std::unique_ptr<SceneBuilder> builder_;  // interface thread
  // Progress, from any thread.
  std::atomic<std::size_t> work_{0};
  std::atomic<std::size_t> done_{0};
};

}  // namespace quilmera::platform
