// SceneBuildJob: one scene made for a background load, in two halves.
// prepare runs on a worker thread and does everything that needs no engine:
// reading and parsing the scene, loading the pictures it names. Then the
// interface thread makes the objects a slice at a time (buildSome), at the
// end of each frame, so the running scene keeps its frame rate.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <stop_token>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/system/result.h"

namespace quilmera::platform {

// How much one frame may build: until the deadline, and at most maxObjects
// objects; at least one object either way.
struct BuildSlice {
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  std::size_t maxObjects = static_cast<std::size_t>(-1);
};

class SceneBuildJob {
 public:
  virtual ~SceneBuildJob() = default;
  // Worker thread. Ends early (and ok) once a stop is requested.
  virtual Status prepare(std::stop_token stop) = 0;
  // Interface thread, after prepare succeeded: builds one slice; true once
  // the scene is complete.
  virtual Result<bool> buildSome(const BuildSlice& slice) = 0;
  // The share of the whole job done so far, 0..1, growing with the work
  // (pictures loaded, objects built); safe from any thread.
  virtual float fractionDone() const = 0;
  // Interface thread, once complete: the scene's root objects, not yet in the scene.
  virtual std::vector<std::unique_ptr<SceneObject>> takeRoots() = 0;
};

}  // namespace quilmera::platform
