// EncoderGate: lets a scripted run decide when GIF encoders may start, so the
// moment a GIF is finished follows the script, not the machine's speed (a
// run that checks what happens while a GIF is still being written holds the
// gate, checks, then releases it). Never held in ordinary use.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace quilmera::media {

class EncoderGate {
 public:
  void hold();
  void release();
  // Waits while the gate is held, or until `stop` is requested (the app is
  // ending: its GIF is then written at once, not dropped).
  void pass(std::stop_token stop);

 private:
  std::mutex mutex_;
  std::condition_variable_any changed_;
  bool held_ = false;
};

}  // namespace quilmera::media
