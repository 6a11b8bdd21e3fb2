// A background scene load: prepare on a worker, objects built in slices.
#include "platform/engine/core/background_load.h"

#include <exception>

namespace quilmera::platform {

BackgroundLoad::BackgroundLoad(std::unique_ptr<SceneBuildJob> job) : job_(std::move(job)) {
  worker_.start([this](const JobReports& reports) {
    // An exception cannot cross to the interface thread: it ends the load.
    try {
      prepared_ = job_->prepare(reports.stopToken());
    } catch (const std::exception& e) {
      prepared_ = fail(e.what());
    }
  });
}

Status BackgroundLoad::advance(const BuildSlice& slice, bool waitForWorker) {
  if (complete_) return {};
  if (!worker_.finished()) {
    if (!waitForWorker) return {};
    worker_.wait();
  }
  if (!prepared_) return prepared_;
  Result<bool> built = job_->buildSome(slice);
  if (!built) return fail(built.error());
  complete_ = *built;
  return {};
}

}  // namespace quilmera::platform
