// BackgroundLoad: the scene manager's side of one background scene load. It
// runs the job's prepare as a BackgroundJob (reporting nothing: the
// interface thread looks whether it has finished), then builds the objects a
// slice a frame on the interface thread. Destroying it stops the worker and
// waits for it, so nothing of the job outlives the engine.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/background_job.h"
#include "platform/engine/core/scene_build_job.h"

namespace quilmera::platform {

class BackgroundLoad {
 public:
  explicit BackgroundLoad(std::unique_ptr<SceneBuildJob> job);
  BackgroundLoad(const BackgroundLoad&) = delete;
  BackgroundLoad& operator=(const BackgroundLoad&) = delete;

  // Interface thread, once a frame: builds a slice once the worker is done.
  // With waitForWorker the frame first waits for the worker (repeatable runs).
  // An error ends the load.
  Status advance(const BuildSlice& slice, bool waitForWorker);
  bool complete() const { return complete_; }
  // 0..1, growing with the work done.
  float fraction() const { return job_->fractionDone(); }
  std::vector<std::unique_ptr<SceneObject>> takeRoots() { return job_->takeRoots(); }

 private:
  std::unique_ptr<SceneBuildJob> job_;
  Status prepared_;  // written by the worker before it finishes
  bool complete_ = false;
  BackgroundJob worker_;  // last: it goes first, stopped, before the members above
};

}  // namespace quilmera::platform
