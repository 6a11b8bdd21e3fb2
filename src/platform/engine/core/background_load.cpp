// A background scene load: prepare on a worker, objects built in slices.
#include "platform/engine/core/background_load.h"

#include <exception>

namespace quilmera::platform {

BackgroundLoad::BackgroundLoad(std::unique_ptr<SceneBuildJob> job)
    : job_(std::move(job)), worker_([this](std::stop_token stop) {
        // An exception cannot cross to the interface thread: it ends the load.
        try {
          prepared_ = job_->prepare(stop);
        } catch (const std::exception& e) {
          prepared_ = fail(e.what());
        }
        workerDone_.store(true, std::memory_order_release);
      }) {}

BackgroundLoad::~BackgroundLoad() {
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
}

Status BackgroundLoad::advance(const BuildSlice& slice, bool waitForWorker) {
  if (complete_) return {};
  if (!workerDone_.load(std::memory_order_acquire)) {
    if (!waitForWorker) return {};
    worker_.join();
  }
  if (!prepared_) return prepared_;
  Result<bool> built = job_->buildSome(slice);
  if (!built) return fail(built.error());
  complete_ = *built;
  return {};
}

}  // namespace quilmera::platform
