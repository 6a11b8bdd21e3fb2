// LifeSwitch: whether the figures' idle life (breathing and blinking, see
// figure_life.h) runs. The program keeps one: on in the window, off in
// scripted runs until the script turns it on, so their shots stay the same
// however long they wait. A picture being taken holds every figure still, so
// icons and captures come out exactly as without it.
#pragma once

namespace quilmera::editor {

class LifeSwitch {
 public:
  explicit LifeSwitch(bool on = true) : on_(on) {}
  void setOn(bool on) { on_ = on; }
  bool on() const { return on_; }
  // A picture's hold: every figure stands at rest until its release.
  void hold() { ++holds_; }
  void release() {
    if (holds_ > 0) --holds_;
  }
  bool running() const { return on_ && holds_ == 0; }

 private:
  bool on_;
  int holds_ = 0;
};

}  // namespace quilmera::editor
