/*
 * Runs each GIF's encoding on a background job and queues what the jobs report until its owner
 * asks for it. A job passes the gate, encodes, writes the file and reports closures that append to
 * events_. Those closures run on the interface thread, as do start, next and forget, so the queue
 * and the job list need no lock. start and next also clear away finished jobs.
 */
#include "media/gif_jobs.h"

#include <algorithm>
#include <new>
#include <span>

#include "platform/system/atomic_file.h"
#include "platform/system/log.h"
#include "platform/system/storage_hooks.h"
#include "platform/system/thread_priority.h"

namespace quilmera::media {
namespace {

void logSaved(const std::string& path) { platform::log("GIF saved: " + path); }

}  // namespace

GifJobs::~GifJobs() {
  // Through the gate at once, then each is waited for.
  for (platform::BackgroundJob& job : jobs_) job.requestStop();
  // Cleared here because events_ is declared after jobs_ and would be destroyed before it, while
  // jobs could still be running.
  jobs_.clear();
}

int GifJobs::start(platform::Engine& engine, platform::ObjectHandle owner, std::vector<gif::Frame> frames,
                   gif::EncoderOptions options, std::filesystem::path path, int niceness) {
  joinFinished();
  const int id = nextId_++;
  // Runs on the interface thread: the event waits for its recorder to take it.
  const auto arrive = [this, owner](GifJobEvent event) {
    return [this, owner, event = std::move(event)] { events_.emplace_back(owner, event); };
  };
  jobs_.emplace_back().start(
      engine, owner,
      [this, id, arrive, frames = std::move(frames), options, path = std::move(path),
       niceness](const platform::JobReports& r) {
        // A stop only ends the wait here: the token is not looked at again, so the encoding still
        // runs to its end.
        gate_.pass(r.stopToken());
        platform::lowerCurrentThreadPriority(niceness);
        Result<std::filesystem::path> written = [&]() -> Result<std::filesystem::path> {
          try {
            std::vector<std::uint8_t> bytes = gif::encodeGif(frames, options, [&](std::size_t i, std::size_t n) {
              // With i = 3 and n = 12 the progress is 0.25.
              r.report(arrive({GifJobEvent::Progress, id, static_cast<float>(i) / static_cast<float>(n), {}}));
            });
            // A GIF of the same second (a clock set back) is kept: this one is "NAME-2.gif".
            const std::string stem = path.stem().string(), extension = path.extension().string();
            return writeNewFileAtomically(
                path.parent_path(),
                [&](int n) {
                  // For "clip.gif", n = 0 gives "clip.gif" and n = 1 gives "clip-2.gif".
                  return n == 0 ? path.filename().string() : stem + "-" + std::to_string(n + 1) + extension;
                },
                std::as_bytes(std::span(bytes)));
          } catch (const std::bad_alloc&) {
            return fail("not enough memory to encode it");
          }
        }();
        if (written) {
          platform::savedToGallery(*written);
          r.report(arrive({GifJobEvent::Saved, id, 1, written->string()}),
                   [saved = written->string()] { logSaved(saved); });
        } else {
          platform::log("GIF " + path.string() + " not saved: " + written.error());
          r.report(arrive({GifJobEvent::Failed, id, 0, written.error()}));
        }
      });
  return id;
}

std::optional<GifJobEvent> GifJobs::next(const platform::ObjectHandle& owner) {
  joinFinished();
  dropOrphans();
  // Events are appended as they arrive, so the first match is the owner's oldest; other owners'
  // events keep their places.
  const auto found = std::find_if(events_.begin(), events_.end(), [&](const auto& e) { return e.first == owner; });
  if (found == events_.end()) return std::nullopt;
  GifJobEvent event = std::move(found->second);
  events_.erase(found);
  return event;
}

// Removes only events that have already arrived. Failures get no line here because the job logged
// them when they happened.
void GifJobs::forget(const platform::ObjectHandle& owner) {
  std::erase_if(events_, [&owner](const auto& entry) {
    if (!(entry.first == owner)) return false;
    if (entry.second.kind == GifJobEvent::Saved) logSaved(entry.second.text);
    return true;
  });
}

void GifJobs::dropOrphans() {
  // No owner is left to ask for these, so they would otherwise stay in the queue.
  std::erase_if(events_, [](const auto& entry) {
    if (entry.first.alive()) return false;
    if (entry.second.kind == GifJobEvent::Saved) logSaved(entry.second.text);
    return true;
  });
}

// Finished jobs are past their last report; waiting for them costs at most their return.
void GifJobs::joinFinished() {
  // Only finished jobs are removed, since destroying a running one would hold up the interface
  // thread for its whole encoding.
  jobs_.remove_if([](const platform::BackgroundJob& job) { return job.finished(); });
}

}  // namespace quilmera::media
