// BackgroundJob: the one way work leaves the interface thread. The work runs
// on a worker thread of its own and tells the interface thread what it has
// to say (progress, a result, a failure) through JobReports::report, which
// hands it over with the engine's posted calls (Engine::post): it runs at the
// start of the next frame, in the order reported, and only while the job's
// owner is still there. The owner is an ObjectHandle, a weak token: a gone
// owner never matches a new one, whatever its address. A report may name
// what to do instead when it cannot reach the owner (`ifGone`, run once: on
// the interface thread when the owner is gone by the time the report would
// run or when the engine goes with the report still waiting, on the worker
// when the engine is gone already).
//
// Work that only fills a cache reports nothing and needs no engine. Starting
// again, stopping or destroying the job asks the work under way to stop (its
// stop token) and waits for it; an exception escaping the work ends it with
// a log line.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <utility>

#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/posted_calls.h"

namespace quilmera::platform {

class Engine;

// The worker's side of a job: its stop token and its reports.
class JobReports {
 public:
  const std::stop_token& stopToken() const { return stop_; }
  bool stopRequested() const { return stop_.stop_requested(); }
  // Runs fn on the interface thread at the start of the next frame if the
  // owner is there then, else ifGone (when given; see above for where). A
  // job without an engine has nobody to report to: reporting is then a
  // programmer error.
  void report(std::function<void()> fn, std::function<void()> ifGone = {}) const;

 private:
  friend class BackgroundJob;
  JobReports(std::weak_ptr<PostedCalls> posted, ObjectHandle owner, bool reports)
      : posted_(std::move(posted)), owner_(std::move(owner)), reports_(reports) {}
  std::weak_ptr<PostedCalls> posted_;  // expired once the engine is gone
  ObjectHandle owner_;                 // a copy made on the interface thread
  bool reports_;
  std::stop_token stop_;
};

class BackgroundJob {
 public:
  using Work = std::function<void(const JobReports&)>;

  BackgroundJob() = default;
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;
  ~BackgroundJob() { stop(); }

  // Interface thread: stops the work under way, if any, and starts `work`,
  // reporting to `owner` on `engine`'s interface thread.
  void start(Engine& engine, ObjectHandle owner, Work work);
  // The same for work that reports nothing.
  void start(Work work);
  // Asks the work to stop; it ends at its next look at the stop token.
  void requestStop();
  // Asks the work to stop and waits for it.
  void stop();
  // Waits for the work to end by itself.
  void wait();
  // The work has returned (or none was started): waiting costs nothing.
  bool finished() const { return finished_->load(std::memory_order_acquire); }

 private:
  void launch(JobReports reports, Work work);
  std::shared_ptr<std::atomic<bool>> finished_ = std::make_shared<std::atomic<bool>>(true);
  std::jthread thread_;
};

}  // namespace quilmera::platform
