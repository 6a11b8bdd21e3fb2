// A scene file read, parsed and its sprites loaded off the interface thread,
// then built in slices.
#include "platform/scenes/file_scene_build.h"

namespace quilmera::platform {

FileSceneBuild::FileSceneBuild(std::filesystem::path file, const BehaviourRegistry& registry, SceneAssets assets)
    : file_(std::move(file)), registry_(registry), assets_(std::move(assets)) {
  buildWith_.clip = assets_.clip;
  buildWith_.sprite = [this](const std::string& path) {
    if (auto loaded = sprites_.find(path); loaded != sprites_.end()) return loaded->second;
    return assets_.sprite ? assets_.sprite(path) : nullptr;
  };
}

FileSceneBuild::~FileSceneBuild() = default;

Status FileSceneBuild::prepare(std::stop_token stop) {
  try {
    document_ = readSceneDocument(file_);
  } catch (const SceneFileError& e) {
    return fail(e.what());
  }
  const std::vector<std::string> paths = assets_.sprite ? spritePathsOf(*document_) : std::vector<std::string>{};
  // One step more than the objects: the components and references read after
  // the last object, so the load is not all done before it can still fail.
  work_ = paths.size() + objectCount(*document_) + 1;
  for (const std::string& path : paths) {
    if (stop.stop_requested()) return {};
    sprites_.emplace(path, assets_.sprite(path));
    ++done_;
  }
  return {};
}

Result<bool> FileSceneBuild::buildSome(const BuildSlice& slice) {
  try {
    if (!builder_) builder_ = std::make_unique<SceneBuilder>(*document_, registry_, buildWith_);
    const std::size_t before = builder_->objectsBuilt();
    const bool complete = builder_->buildSome(slice.maxObjects, slice.deadline);
    done_ += builder_->objectsBuilt() - before + (complete ? 1 : 0);
    return complete;
  } catch (const SceneFileError& e) {
    return fail(e.what());
  }
}

float FileSceneBuild::fractionDone() const {
  const std::size_t work = work_;
  return work == 0 ? 0.0f : static_cast<float>(done_) / static_cast<float>(work);
}

std::vector<std::unique_ptr<SceneObject>> FileSceneBuild::takeRoots() { return builder_->takeRoots(); }

}  // namespace quilmera::platform
