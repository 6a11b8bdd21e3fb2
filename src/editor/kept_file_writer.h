// KeptFileWriter: writes the kept character's file in a background job of
// its own, so that the synced write of a long history never holds up a frame. Only
// the newest request counts: one still waiting is replaced by a later one.
// Each write is atomic (a kill mid-write leaves the previous file whole);
// a failure is a log line.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/engine/core/background_job.h"

namespace quilmera::editor {

class KeptFileWriter {
 public:
  KeptFileWriter() = default;
  // A copy starts idle: jobs are never copied.
  KeptFileWriter(const KeptFileWriter&) {}
  KeptFileWriter& operator=(const KeptFileWriter&) = delete;
  // Finishes what was asked, then stops.
  ~KeptFileWriter() { stop(); }

  // `file` is to hold `text` (the thread starts with the first request).
  void write(const std::filesystem::path& file, std::string text);
  // `file` is to go.
  void remove(const std::filesystem::path& file);
  // Returns once everything asked so far is done.
  void flush();
  // Finishes what was asked and stops the job; a later request starts it again.
  void stop();

 private:
  struct Request {
    std::filesystem::path file;
    std::optional<std::string> text;  // nothing: remove the file
  };
  void ask(Request request);
  void run(const std::stop_token& stop);
  static void perform(const Request& request);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  std::optional<Request> pending_;  // the newest request not yet taken
  bool busy_ = false;
  bool running_ = false;         // the job waits for requests
  platform::BackgroundJob job_;  // last: it starts once the members above exist
};

}  // namespace quilmera::editor
