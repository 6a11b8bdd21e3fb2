#include "media/encoder_gate.h"

#include "platform/engine/core/stoppable_wait.h"

namespace quilmera::media {

void EncoderGate::hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void EncoderGate::release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  changed_.notify_all();
}

void EncoderGate::pass(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  platform::waitUnlessStopped(changed_, lock, stop, [this] { return !held_; });
}

}  // namespace quilmera::media
