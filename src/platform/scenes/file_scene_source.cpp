// Scene names to files, and building them for the engine.
#include "platform/scenes/file_scene_source.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/core/engine.h"
#include "platform/scenes/file_scene_build.h"

namespace quilmera::platform {

// Maps scene names to files in one folder and turns those files into object trees, either in one
// call through build or in slices through the job from buildJob. Names go through fileOf first,
// and its empty path is the mark of a refused name.
FileSceneSource::FileSceneSource(std::filesystem::path folder, SceneAssets assets)
    : folder_(std::move(folder)), assets_(std::move(assets)) {}

std::filesystem::path FileSceneSource::fileOf(const std::string& name) const {
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    // The cast is needed because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ';
  });
  if (!plain) return {};
  return folder_ / (name + ".xml");
}

bool FileSceneSource::exists(const std::string& name) const {
  const auto file = fileOf(name);
  std::error_code error;
  // The overload with an error code makes a file system error count as "not there" instead of
  // throwing.
  return !file.empty() && std::filesystem::is_regular_file(file, error);
}

Result<std::vector<std::unique_ptr<SceneObject>>> FileSceneSource::build(const std::string& name, Engine& engine) {
  const auto file = fileOf(name);
  if (file.empty()) return fail(name + ": not a scene name");
  try {
    return buildScene(readSceneDocument(file), engine.registry(), assets_);
  } catch (const SceneFileError& e) {
    return fail(e.what());
  }
}

std::unique_ptr<SceneBuildJob> FileSceneSource::buildJob(const std::string& name, Engine& engine) {
  // The job copies the assets but keeps a reference to the registry, so the engine's registry must
  // outlive it.
  return std::make_unique<FileSceneBuild>(fileOf(name), engine.registry(), assets_);
}

}  // namespace quilmera::platform
