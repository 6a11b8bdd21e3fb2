/*
 * Runs each picture decode as its own background job in a list. A start first drops the jobs that
 * have ended, then adds one that waits at the gate, decodes and posts its result; settle joins
 * whatever is left.
 */
#include "platform/engine/render/picture_reads.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace quilmera::platform {

void PictureReads::start(Engine& engine, ObjectHandle owner, Decode decode, Done done) {
  joinFinished();
  startedSinceSettle_ = true;
  jobs_.emplace_back().start(engine, std::move(owner),
                             [this, decode = std::move(decode), done = std::move(done)](const JobReports& reports) {
                               gate_.pass(reports.stopToken());
                               // Looked at after the gate, since a stop may have come while the
                               // reading waited there.
                               if (reports.stopRequested()) return;
                               auto result = std::make_shared<Result<Bitmap>>(decode());
                               reports.report([done, result] { done(std::move(*result)); });
                             });
}

PictureReads::Settled PictureReads::settle() {
  // A held gate counts only while some job is unfinished; with all of them finished, the joins
  // below cannot block on it.
  if (gate_.held() && std::any_of(jobs_.begin(), jobs_.end(), [](const BackgroundJob& j) { return !j.finished(); }))
    return Settled::Held;
  for (BackgroundJob& job : jobs_) job.wait();
  jobs_.clear();
  const bool started = startedSinceSettle_;
  startedSinceSettle_ = false;
  return started ? Settled::Ended : Settled::Idle;
}

void PictureReads::joinFinished() {
  jobs_.remove_if([](BackgroundJob& job) {
    if (!job.finished()) return false;
    job.wait();
    return true;
  });
}

}  // namespace quilmera::platform
