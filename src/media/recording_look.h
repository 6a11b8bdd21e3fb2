// RecordingLook: on a record button. While the GIF's seconds are being
// recorded the button shows its recording look (a child drawn red, with a
// stop sign) and a ring behind it pulses once a second; when the recording
// ends the button looks as before.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::media {

class RecordingLook : public platform::BehaviourOf<RecordingLook> {
 public:
  static constexpr float kPulseSeconds = 1;
  static constexpr float kPulseGrowth = 0.35f;  // the ring's scale grows from 1 by this much

  platform::ObjectHandle record;  // the object whose Record counts the seconds
  platform::ObjectHandle look;    // shown while recording
  platform::ObjectHandle pulse;   // the ring: grows and fades each pulse

  void update() override;

 private:
  float pulseTime_ = 0;
};

}  // namespace quilmera::media
