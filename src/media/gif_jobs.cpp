/*
 * Runs each GIF on its own thread and passes its outcome back through one queue. The thread adds
 * events through report and the interface thread takes them with next, while forget detaches an
 * owner from both. Finished threads are joined later, on a following call to start or next.
 */
#include "media/gif_jobs.h"

#include <algorithm>
#include <new>
#include <span>

#include "platform/system/atomic_file.h"
#include "platform/system/log.h"
#include "platform/system/thread_priority.h"

namespace quilmera::media {
namespace {

void logSaved(const std::string& path) { platform::log("GIF saved: " + path); }

}  // namespace

GifJobs::~GifJobs() {
  // Every job is told to stop before any is joined; otherwise later ones would sit at a held gate
  // while the first encodes.
  for (Job& job : jobs_) job.thread.request_stop();
  jobs_.clear();  // joins
}

int GifJobs::start(const void* owner, std::vector<gif::Frame> frames, gif::EncoderOptions options,
                   std::filesystem::path path, int niceness) {
  joinFinished();
  Job& job = jobs_.emplace_back(Job{nextId_++, owner});
  // The thread keeps a reference to its job, which holds because list elements never move.
  job.thread = std::jthread([this, &job, frames = std::move(frames), options, path = std::move(path),
                             niceness](std::stop_token stop) {
    gate_.pass(stop);
    platform::lowerCurrentThreadPriority(niceness);
    Status written = [&]() -> Status {
      // An exception leaving the thread's function would end the program, so lack of memory
      // becomes an ordinary failure.
      try {
        std::vector<std::uint8_t> bytes = gif::encodeGif(frames, options, [&](std::size_t i, std::size_t n) {
          report(job, {GifJobEvent::Progress, job.id, static_cast<float>(i) / static_cast<float>(n), {}});
        });
        return writeFileAtomically(path, std::as_bytes(std::span(bytes)));
      } catch (const std::bad_alloc&) {
        return fail("not enough memory to encode it");
      }
    }();
    if (written) {
      report(job, {GifJobEvent::Saved, job.id, 1, path.string()});
    } else {
      platform::log("GIF " + path.string() + " not saved: " + written.error());
      report(job, {GifJobEvent::Failed, job.id, 0, written.error()});
    }
    // Set last, because joinFinished may erase the job once it sees the flag.
    std::lock_guard lock(mutex_);
    job.finished = true;
  });
  return job.id;
}

void GifJobs::report(Job& job, GifJobEvent event) {
  std::lock_guard lock(mutex_);
  // Checked under the same lock that forget takes, so no event is queued for an owner already
  // forgotten.
  if (job.owner) {
    events_.emplace_back(job.owner, std::move(event));
  } else if (event.kind == GifJobEvent::Saved) {
    logSaved(event.text);
  }
}

std::optional<GifJobEvent> GifJobs::next(const void* owner) {
  joinFinished();
  std::lock_guard lock(mutex_);
  const auto found = std::ranges::find(events_, owner, &std::pair<const void*, GifJobEvent>::first);
  if (found == events_.end()) return std::nullopt;
  GifJobEvent event = std::move(found->second);
  events_.erase(found);
  return event;
}

void GifJobs::forget(const void* owner) {
  std::lock_guard lock(mutex_);
  for (Job& job : jobs_) {
    if (job.owner == owner) job.owner = nullptr;
  }
  std::erase_if(events_, [owner](const auto& entry) {
    if (entry.first != owner) return false;
    if (entry.second.kind == GifJobEvent::Saved) logSaved(entry.second.text);
    return true;
  });
}

// Threads that have reported their end are past their last use of the
// list; joining them costs at most their return.
void GifJobs::joinFinished() {
  // Erasing a job joins its thread, so it happens after the lock is dropped and other jobs can
  // still report.
  std::vector<std::list<Job>::iterator> done;
  {
    std::lock_guard lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
      if (it->finished) done.push_back(it);
    }
  }
  for (auto it : done) jobs_.erase(it);
}

}  // namespace quilmera::media
