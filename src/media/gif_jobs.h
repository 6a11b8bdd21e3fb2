// GifJobs: the app's GIF encoder threads. A recorder hands each GIF's cut
// frames to them and collects the progress and the end on the interface
// thread; the job belongs to the app, not to the recorder, so a GIF whose
// scene goes away meanwhile is still written, and its end is then only
// logged. Every job waits at the encoder gate before it starts; when the
// app ends, waiting jobs no longer wait and every GIF is finished.
#pragma once

#include <deque>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gif/frame.h"
#include "gif/gif_encoder.h"
#include "media/encoder_gate.h"

namespace quilmera::media {

struct GifJobEvent {
  enum Kind { Progress, Saved, Failed } kind;
  int id;
  float progress;    // 0..1 for Progress
  std::string text;  // the path when Saved, why when Failed
};

class GifJobs {
 public:
  explicit GifJobs(EncoderGate& gate) : gate_(gate) {}
  GifJobs(const GifJobs&) = delete;
  GifJobs& operator=(const GifJobs&) = delete;
  // Lets waiting jobs through at once and joins every thread.
  ~GifJobs();

  // Starts writing `frames` as the GIF at `path` on a thread of its own,
  // `niceness` steps below the caller, for `owner`. Returns the job's id,
  // counting from 0 over the app's life. Interface thread only.
  int start(const void* owner, std::vector<gif::Frame> frames, gif::EncoderOptions options,
            std::filesystem::path path, int niceness);
  // The oldest event of `owner`'s jobs not yet taken, if any.
  std::optional<GifJobEvent> next(const void* owner);
  // `owner` is going: the ends of its jobs go to the log from now on.
  void forget(const void* owner);

 private:
  struct Job {
    int id;
    const void* owner;  // null once forgotten
    bool finished = false;
    std::jthread thread{};
  };

  void report(Job& job, GifJobEvent event);
  void joinFinished();

  EncoderGate& gate_;
  std::mutex mutex_;  // guards the owners, finished flags and events; the list itself is the interface thread's
  std::list<Job> jobs_;
  std::deque<std::pair<const void*, GifJobEvent>> events_;
  int nextId_ = 0;
};

}  // namespace quilmera::media
