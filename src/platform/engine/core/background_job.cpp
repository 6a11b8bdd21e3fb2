// A worker thread per job; reports go through the engine's posted calls.
#include "platform/engine/core/background_job.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/core/engine.h"
#include "platform/system/log.h"

namespace quilmera::platform {

namespace {

// What a report does when it cannot reach its owner. It runs when the last
// copy of the handed-over call goes without having run: dropped for an owner
// that is gone, or left over when the engine goes, or never handed over
// because the engine is gone already.
class Fallback {
 public:
  explicit Fallback(std::function<void()> fn) : fn_(std::move(fn)) {}
  Fallback(const Fallback&) = delete;
  Fallback& operator=(const Fallback&) = delete;
  ~Fallback() {
    if (fn_) fn_();
  }
  void cancel() { fn_ = nullptr; }

 private:
  std::function<void()> fn_;
};

}  // namespace

void JobReports::report(std::function<void()> fn, std::function<void()> ifGone) const {
  if (!reports_) throw std::logic_error("a background job without an engine has nobody to report to");
  auto fallback = std::make_shared<Fallback>(std::move(ifGone));
  const std::shared_ptr<PostedCalls> posted = posted_.lock();
  if (!posted) return;  // the engine is gone, and the owner with it: the fallback runs here
  posted->post(owner_, [fn = std::move(fn), fallback] {
    fallback->cancel();
    fn();
  });
}

void BackgroundJob::start(Engine& engine, ObjectHandle owner, Work work) {
  stop();
  launch(JobReports(engine.postedCalls(), std::move(owner), true), std::move(work));
}

void BackgroundJob::start(Work work) {
  stop();
  launch(JobReports({}, {}, false), std::move(work));
}

void BackgroundJob::launch(JobReports reports, Work work) {
  // A flag of this run's own: a run that ends late never marks a later one finished.
  finished_ = std::make_shared<std::atomic<bool>>(false);
  thread_ = std::jthread(
      [reports = std::move(reports), work = std::move(work), finished = finished_](std::stop_token stop) mutable {
        reports.stop_ = std::move(stop);
        try {
          work(reports);
        } catch (const std::exception& e) {
          log(std::string("A background job ended early: ") + e.what());
        }
        finished->store(true, std::memory_order_release);
      });
}

void BackgroundJob::requestStop() { thread_.request_stop(); }

void BackgroundJob::stop() {
  requestStop();
  wait();
}

void BackgroundJob::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace quilmera::platform
