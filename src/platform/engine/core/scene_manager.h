// SceneManager: the loaded scene's root objects, the objects kept across
// scene loads, the templates that live outside any scene, and scene loading
// (at once, switched at the end of the frame, or in the background with
// progress 0..0.9 and held-back activation). Scene content comes from a
// SceneSource that the scene-file loader implements.
//
// A background load reads and parses the scene on a worker thread, then
// builds its objects at the end of each frame within a time budget, while the
// current scene keeps running; its progress grows with the work done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/background_load.h"
#include "platform/engine/core/scene_build_job.h"
#include "platform/engine/core/scene_object.h"
#include "platform/system/result.h"

namespace quilmera::platform {

class Engine;

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // The root objects of the scene of that name, in order, or why it cannot
  // be built (a missing or faulty file). Objects come back not yet in the
  // scene: their behaviours wake when the switch puts them there.
  virtual Result<std::vector<std::unique_ptr<SceneObject>>> build(const std::string& name, Engine& engine) = 0;
  virtual bool exists(const std::string& name) const = 0;
  // The scene in halves for a background load (scene_build_job.h). By
  // default the whole scene is built at once in the job's first slice.
  virtual std::unique_ptr<SceneBuildJob> buildJob(const std::string& name, Engine& engine);
};

// A background load as its caller sees it (interface thread). Progress climbs
// with the work done to 0.9 and holds there until allowSceneActivation is
// set; then the switch happens at the end of a frame.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return name_; }
  // The error text when the scene could not be built (the load then ends).
  const std::string& error() const { return error_; }

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  std::string error_;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}
  ~SceneManager();
  void setSource(SceneSource* source) { source_ = source; }
  SceneSource* source() const { return source_; }

  // --- the tree
  const std::string& activeSceneName() const { return activeName_; }
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  const std::vector<std::unique_ptr<SceneObject>>& keptRoots() const { return kept_; }
  // Adds a root to the active scene (its behaviours wake if it is shown).
  SceneObject& addRoot(std::unique_ptr<SceneObject> root);
  SceneObject& createRoot(std::string name);
  // Keeps a root object (and its subtree) across scene loads.
  void keepAcrossLoads(SceneObject& root);
  // Every root in search order: the active scene's roots, then the kept ones.
  std::vector<SceneObject*> allRoots() const;

  // --- templates: never shown, never found by scene searches
  SceneObject& addTemplate(std::unique_ptr<SceneObject> t);
  SceneObject* findTemplate(std::string_view name) const;
  const std::vector<std::unique_ptr<SceneObject>>& templates() const { return templates_; }

  // --- finding
  // First shown object with that name (depth first, roots in order), or null.
  SceneObject* find(std::string_view name) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  // First object with that name, hidden ones included, preferring a shown one.
  SceneObject* findAnyPreferShown(std::string_view name) const;
  // Path "A/B/C" as the driver reads it: A by findAnyPreferShown, then each
  // name below the previous one the same way.
  SceneObject* findPath(std::string_view path) const;
  // How many objects bear that name, shown or hidden.
  int countByName(std::string_view name) const;

  // --- loading
  // Loads at once: the scene is built now and switched to at the end of the
  // current frame. On failure (no such scene, a faulty file) the current
  // scene stays, a log line says why, and so does the result.
  Status loadScene(const std::string& name);
  // Loads in the background; null when there is no such scene.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  // Repeatable runs (scripts): a frame waits for a background load's worker
  // and then builds objectsPerFrame objects (by default the whole scene)
  // instead of a time slice, so a load takes the same frames on every run.
  static constexpr std::size_t kWholeScene = static_cast<std::size_t>(-1);
  void setRepeatableLoads(bool on, std::size_t objectsPerFrame = kWholeScene) {
    repeatableLoads_ = on;
    repeatableObjects_ = objectsPerFrame;
  }
  // The time a frame gives a background load's building otherwise.
  static constexpr std::chrono::microseconds kSliceTime{4000};
  // The engine calls this at the end of each frame.
  void endOfFrame();

 private:
  void switchTo(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots);
  Engine& engine_;
  SceneSource* source_ = nullptr;
  std::string activeName_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::unique_ptr<SceneObject>> kept_;
  std::vector<std::unique_ptr<SceneObject>> templates_;
  std::string pendingName_;
  std::vector<std::unique_ptr<SceneObject>> pendingRoots_;
  bool pending_ = false;
  struct Loading {
    std::shared_ptr<SceneLoad> status;
    std::unique_ptr<BackgroundLoad> work;
  };
  void advanceLoads();
  std::vector<Loading> loads_;
  bool repeatableLoads_ = false;
  std::size_t repeatableObjects_ = kWholeScene;
  std::unique_ptr<SceneObject> releaseRoot(SceneObject& root);
  friend class Engine;
  friend class SceneObject;
};

}  // namespace quilmera::platform
