// WorkGate: lets a scripted run decide when background work may start, so
// the moment it ends follows the script, not the machine's speed (a run that
// checks what happens while a GIF is still being written or a picture still
// being read holds the gate, checks, then releases it). Never held in
// ordinary use.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace quilmera::platform {

class WorkGate {
 public:
  void hold();
  void release();
  bool held() const;
  // Waits while the gate is held, or until `stop` is requested (the app is
  // ending).
  void pass(std::stop_token stop);

 private:
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  bool held_ = false;
};

}  // namespace quilmera::platform
