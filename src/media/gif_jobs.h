// GifJobs: the app's GIF encoder jobs. A recorder hands each GIF's cut
// frames to them and collects the progress and the end on the interface
// thread, one event at a time; the job belongs to the app, not to the
// recorder, so a GIF whose scene goes away meanwhile is still written, and
// its end is then only logged. Every job waits at the encoder gate before it
// starts; when the app ends, waiting jobs no longer wait and every GIF is
// finished. Each job is a BackgroundJob reporting to its recorder's object.
#pragma once

#include <deque>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gif/frame.h"
#include "gif/gif_encoder.h"
#include "platform/engine/core/background_job.h"
#include "platform/engine/core/work_gate.h"

namespace quilmera::media {

struct GifJobEvent {
  enum Kind { Progress, Saved, Failed } kind;
  int id;
  float progress;    // 0..1 for Progress
  std::string text;  // the path when Saved, why when Failed
};

class GifJobs {
 public:
  explicit GifJobs(platform::WorkGate& gate) : gate_(gate) {}
  GifJobs(const GifJobs&) = delete;
  GifJobs& operator=(const GifJobs&) = delete;
  // Lets waiting jobs through at once and waits for every job.
  ~GifJobs();

  // Starts writing `frames` as the GIF at `path` on a job of its own,
  // `niceness` steps below the caller, reporting to `owner` on `engine`'s
  // interface thread. Returns the job's id, counting from 0 over the app's
  // life. Interface thread only, as are next and forget.
  int start(platform::Engine& engine, platform::ObjectHandle owner, std::vector<gif::Frame> frames,
            gif::EncoderOptions options, std::filesystem::path path, int niceness);
  // The oldest event of `owner`'s jobs not yet taken, if any.
  std::optional<GifJobEvent> next(const platform::ObjectHandle& owner);
  // `owner` is going: the ends of its jobs go to the log from now on.
  void forget(const platform::ObjectHandle& owner);

 private:
  // Drops the events of owners that are gone, logging the GIFs they saved.
  void dropOrphans();
  void joinFinished();

  platform::WorkGate& gate_;
  std::list<platform::BackgroundJob> jobs_;
  std::deque<std::pair<platform::ObjectHandle, GifJobEvent>> events_;  // arrived, not yet taken
  int nextId_ = 0;
};

}  // namespace quilmera::media
