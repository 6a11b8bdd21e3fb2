// The engine's scene source over scene files: the scene named N is the file
// N.xml in the scene folder (the packaged assets' "scenes"). A file that
// cannot be used fails the build with "FILE:LINE: reason".
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/core/scene_manager.h"
#include "platform/scenes/scene_builder.h"

namespace quilmera::platform {

class FileSceneSource : public SceneSource {
 public:
  FileSceneSource(std::filesystem::path folder, SceneAssets assets);

  // Fails with "FILE:LINE: reason" for a missing or faulty file.
  Result<std::vector<std::unique_ptr<SceneObject>>> build(const std::string& name, Engine& engine) override;
  bool exists(const std::string& name) const override;
  // Read, parsed and its sprites loaded on the load's worker thread, built in
  // slices (file_scene_build.h). Its failure ends the load (SceneLoad::error).
  std::unique_ptr<SceneBuildJob> buildJob(const std::string& name, Engine& engine) override;

  // The file that holds a scene name; empty for names that are not plain
  // (only letters, digits, '_', '-' and blanks may name a scene).
  std::filesystem::path fileOf(const std::string& name) const;

 private:
  std::filesystem::path folder_;
  SceneAssets assets_;
};

}  // namespace quilmera::platform
