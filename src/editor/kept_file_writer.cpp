// The kept file's writer job: takes the newest request, performs it
// outside the lock, and tells a waiting flush when nothing is left.
#include "editor/kept_file_writer.h"

#include <span>
#include <system_error>
#include <utility>

#include "platform/engine/core/stoppable_wait.h"
#include "platform/system/atomic_file.h"
#include "platform/system/log.h"

namespace quilmera::editor {

// Requests from write and remove pass through ask into a single pending slot, which the job's run
// loop empties and performs. The mutex guards pending_ and busy_, but running_ is used without it,
// so write, remove and stop belong on one thread.
void KeptFileWriter::write(const std::filesystem::path& file, std::string text) { ask({file, std::move(text)}); }

void KeptFileWriter::remove(const std::filesystem::path& file) { ask({file, std::nullopt}); }

void KeptFileWriter::ask(Request request) {
  if (!running_) {
    job_.start([this](const platform::JobReports& job) { run(job.stopToken()); });
    running_ = true;
  }
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(request);
  }
  wake_.notify_one();
}

void KeptFileWriter::stop() {
  if (!running_) return;
  // Flushing first lets a request still waiting be performed before the job is told to stop.
  flush();
  job_.stop();
  running_ = false;
}

void KeptFileWriter::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void KeptFileWriter::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (platform::waitUnlessStopped(wake_, lock, stop, [this] { return pending_.has_value(); })) {
    Request request = std::move(*pending_);
    pending_.reset();
    // While a request is performed pending_ is already empty, so busy_ is what keeps flush
    // waiting.
    busy_ = true;
    lock.unlock();
    perform(request);
    lock.lock();
    busy_ = false;
    // If a newer request came in meanwhile, the loop takes it before any flush is woken.
    if (!pending_) idle_.notify_all();
  }
}

void KeptFileWriter::perform(const Request& request) {
  if (request.text) {
    if (const Status written = writeFileAtomically(request.file, std::as_bytes(std::span(*request.text))); !written)
      platform::log("the unsaved character could not be kept: " + written.error());
    return;
  }
  std::error_code error;
  std::filesystem::remove(request.file, error);
  if (error)
    platform::log("the unsaved character file " + request.file.string() + " could not be removed: " + error.message());
}

}  // namespace quilmera::editor
